// The doodle: the host's picture under a transparent canvas, a top bar of tools
// under the banner's strip, and the pens and stamps menus that drop down over
// it. Leaving renders the canvas into a texture of the whole screen and hands it
// back to the host with the borrowed picture. The tools last one visit only.
#pragma once

#include "doodle/DrawPenCanvas.h"
#include "doodle/DrawPensMenu.h"
#include "doodle/DrawSceneDelegate.h"
#include "doodle/DrawTopBar.h"
#include "doodle/QMPopLayer.h"
#include "engine/node/Layer.h"

namespace engine {
class Scene;
}

namespace ZembraDraw {

class DrawScene : public engine::Layer {
public:
    static engine::Scene* scene(DrawSceneDelegate* delegate);
    static DrawScene* create(DrawSceneDelegate* delegate);
    ~DrawScene() override;
    bool initWithDelegate(DrawSceneDelegate* delegate);
    bool init() override;

    virtual DrawTopBar* getDrawTopBar() const { return topBar_; }
    virtual void setDrawTopBar(DrawTopBar* bar) { topBar_ = bar; }
    virtual DrawSceneDelegate* getDrawDelegate() const { return delegate_; }
    virtual void setDrawDelegate(DrawSceneDelegate* d) { delegate_ = d; }
    virtual engine::Node* getBackgroundNode() const { return background_; }
    // Once it is a child, the child link alone holds it.
    virtual void setBackgroundNode(engine::Node* node) { background_ = node; }
    virtual engine::Node* getDoodleCoverNode() const { return doodleCover_.get(); }
    virtual void setDoodleCoverNode(engine::Node* node) { doodleCover_ = node; }
    virtual DrawPenCanvas* getDrawPenCanvas() const { return canvas_; }
    virtual void setDrawPenCanvas(DrawPenCanvas* c) { canvas_ = c; }
    QMDropDownPopLayer* getPopLayer() const { return popLayer_; }

    void registerWithTouchDispatcher() override;
    void onExit() override;
    void keyBackClicked() override;

    void backButtonPressedCallback(engine::Object* sender);
    void penButtonPressedCallback(engine::Object* sender);
    void stampButtonPressedCallback(engine::Object* sender);
    void eraserButtonPressedCallback(engine::Object* sender);
    void pensMenuPenStypeChangedCallback(engine::Object* menu);
    void pensMenuClosedCallback(engine::Object* menu);
    void stampsMenuPenStypeChangedCallback(engine::Object* menu);
    void stampsMenuClosedCallback(engine::Object* menu);
    void hidePopLayerCallback(engine::Object* sender);

    void loadBackground();
    void loadBursh();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    void saveCanvas();

    const char* className() const override { return "DrawScene"; }

    int selectedButtonType = DrawTopBar::SelectedButtonTypePen;
    int penType = 0;
    int normalPenColorIndex = 3;
    int lightPenColorIndex = 6;
    int doubleColorPenColorIndex = 3;
    int chalkPenColorIndex = 1;
    int stampIndex = 0;
    float normalPenScale = 1.0f;
    float lightPenScale = 0.5f;
    float doubleColorPenScale = 0.5f;
    float chalkPenScale = 1.0f;
    float randomColorPenScale = 1.0f;
    float eraserScale = 3.0f;

private:
    void showPopLayer(engine::Layer* menu);
    void takePenSettings(const DrawPensMenu::DataControl& d);
    void leave();
    // The middle of the canvas and of the borrowed picture, in the scene's points.
    engine::Vec2 drawingCentre() const;

    DrawTopBar* topBar_ = nullptr;  // child
    DrawSceneDelegate* delegate_ = nullptr;
    engine::Node* background_ = nullptr;  // child, borrowed from the host
    engine::Ref<engine::Node> doodleCover_;
    DrawPenCanvas* canvas_ = nullptr;           // child
    engine::LayerColor* adBarLayer_ = nullptr;  // child
    QMDropDownPopLayer* popLayer_ = nullptr;    // child while shown
    bool leaving_ = false;
};

}  // namespace ZembraDraw
