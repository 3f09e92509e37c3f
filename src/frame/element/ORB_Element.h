// A piece that a care level lays on a baby (a foam bubble, a drop, an overlay)
// with a flag that says whether it is still there, a free flag for the level
// and a slow fade that removes the piece when it has gone.
#pragma once

#include "engine/node/Sprite.h"

class ORB_Element : public engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static ORB_Element* spriteWithFileName(const char* file);

    void setShow(bool show) { show_ = show; }
    bool getShow() const { return show_; }
    void setHaveChild(bool have) { haveChild_ = have; }
    bool getHaveChild() const { return haveChild_; }

    // One step of opacity every 0.01 s, from where it stands; at 0 the piece
    // removes itself.
    void startFadeout();
    void pauseFadeout();
    void reduceOpacity();

    const char* className() const override { return "ORB_Element"; }

private:
    bool show_ = true;
    bool haveChild_ = false;
};
