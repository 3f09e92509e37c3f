// The pens menu: the pen kind, its colour and its width. It works on a copy of
// the scene's pen settings and tells its listener when they change and when it
// wants to be closed; it never removes itself.
#pragma once

#include "doodle/DrawListLayers.h"
#include "doodle/DrawPenTypeSegmentedControl.h"
#include "doodle/QMSticker.h"
#include "doodle/Selector.h"
#include "engine/node/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlSlider.h"

namespace ZembraDraw {

class DrawPensMenu : public engine::Layer, public CloseReporter {
public:
    struct DataControl {
        int penType = 0;
        int normalPenColorIndex = 0;
        int lightPenColorIndex = 0;
        int doubleColorPenColorIndex = 0;
        int chalkPenColorIndex = 0;
        float normalPenScale = 0;
        float lightPenScale = 0;
        float doubleColorPenScale = 0;
        float chalkPenScale = 0;
        float randomColorPenScale = 0;
    };

    static DrawPensMenu* create() { return engine::create<DrawPensMenu>(); }
    bool init() override;
    void keyBackClicked() override;

    virtual SEL_Sender getPenStyleChangedSelector() const { return penStyleChanged_; }
    virtual void setPenStyleChangedSelector(SEL_Sender s) { penStyleChanged_ = s; }
    virtual DrawPenTypeSegmentedControl* getPenTypeSegmentedControl() const { return penTypes_; }
    virtual void setPenTypeSegmentedControl(DrawPenTypeSegmentedControl* c) { penTypes_ = c; }
    virtual engine::ControlSlider* getPenWidthSlider() const { return slider_; }
    virtual void setPenWidthSlider(engine::ControlSlider* s) { slider_ = s; }
    virtual engine::Sprite* getPenWidthIndicator() const { return indicator_; }
    virtual void setPenWidthIndicator(engine::Sprite* s) { indicator_ = s; }
    virtual DrawPensListLayer* getDrawPensListLayer() const { return colors_; }
    virtual void setDrawPensListLayer(DrawPensListLayer* l) { colors_ = l; }
    virtual QMSticker* getTitleSticker() const { return title_; }
    virtual void setTitleSticker(QMSticker* s) { title_ = s; }

    // Loads the settings into the menu and its pieces; tells the listener nothing.
    void setDataControl(const DataControl& data);
    DataControl dataControl;

    void penTypeSegmentedControlValueChangedCallback(engine::Object* sender);
    void penWidthSliderValueChangedCallback(engine::Object* sender);
    void drawPensListLayerValueChangedCallback(engine::Object* sender);
    void closeButtonPressedCallback(engine::Object* sender);

    const char* className() const override { return "DrawPensMenu"; }

private:
    void showPenType(int type, const char* twoColorKey);
    float scaleOf(int type) const;
    int colorIndexOf(int type) const;

    SEL_Sender penStyleChanged_ = nullptr;
    DrawPenTypeSegmentedControl* penTypes_ = nullptr;  // children of the panel
    engine::ControlSlider* slider_ = nullptr;
    engine::Sprite* indicator_ = nullptr;
    DrawPensListLayer* colors_ = nullptr;
    QMSticker* title_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
};

}  // namespace ZembraDraw
