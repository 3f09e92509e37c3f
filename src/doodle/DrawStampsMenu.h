// The stamps menu: a grid of the 24 stamps. A pick tells the listener that the
// stamp changed and that the menu wants to be closed; it never removes itself.
#pragma once

#include "doodle/DrawListLayers.h"
#include "doodle/Selector.h"
#include "engine/node/Layer.h"

namespace ZembraDraw {

class DrawStampsMenu : public engine::Layer, public CloseReporter {
public:
    static DrawStampsMenu* create() { return engine::create<DrawStampsMenu>(); }
    bool init() override;
    void keyBackClicked() override;

    virtual SEL_Sender getStampChangedSelector() const { return stampChanged_; }
    virtual void setStampChangedSelector(SEL_Sender s) { stampChanged_ = s; }
    virtual int getSelectedIndex() const { return selectedIndex_; }
    virtual void setSelectedIndex(int index);
    virtual DrawStampsListLayer* getDrawStampsListLayer() const { return stamps_; }
    virtual void setDrawStampsListLayer(DrawStampsListLayer* l) { stamps_ = l; }

    void drawStampsListLayerValueChangedCallback(engine::Object* sender);
    void closeButtonPressedCallback(engine::Object* sender);

    const char* className() const override { return "DrawStampsMenu"; }

private:
    SEL_Sender stampChanged_ = nullptr;
    int selectedIndex_ = 0;
    DrawStampsListLayer* stamps_ = nullptr;  // a child of the panel
};

}  // namespace ZembraDraw
