// Picks the kind of drawing background: a plain colour, a picture, or a photo
// from the album. The chosen kind's button is disabled, its selected look; the
// album button only asks the listener to open the album.
#pragma once

#include "doodle/QMControlButtons.h"
#include "doodle/Selector.h"
#include "engine/node/Node.h"

namespace ZembraDraw {

class DrawBgTypeSegmentedControl : public engine::Node, public ValueChangedReporter {
public:
    enum { PureColor = 0, Image = 1 };

    bool init() override;
    virtual int getSelectedIndex() const { return selectedIndex_; }
    virtual void setSelectedIndex(int index);
    virtual SEL_Sender getSysAlbumCallSelector() const { return sysAlbum_; }
    virtual void setSysAlbumCallSelector(SEL_Sender s) { sysAlbum_ = s; }
    virtual QMPlusControlButton* getPureColorButton() const { return pureColor_; }
    virtual void setPureColorButton(QMPlusControlButton* b) { pureColor_ = b; }
    virtual QMPlusControlButton* getImageButton() const { return image_; }
    virtual void setImageButton(QMPlusControlButton* b) { image_ = b; }
    virtual QMMenuControlButton* getSysAlbumButton() const { return albumButton_; }
    virtual void setSysAlbumButton(QMMenuControlButton* b) { albumButton_ = b; }

    void segButtonPressedCallback(engine::Object* sender);
    const char* className() const override { return "DrawBgTypeSegmentedControl"; }

private:
    int selectedIndex_ = -1;
    SEL_Sender sysAlbum_ = nullptr;
    QMPlusControlButton* pureColor_ = nullptr;  // children
    QMPlusControlButton* image_ = nullptr;
    QMMenuControlButton* albumButton_ = nullptr;
};

}  // namespace ZembraDraw
