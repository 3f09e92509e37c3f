// The strip of tool buttons at the top of the doodle: back, pen, stamp and
// eraser. The pen button shows the pen kind in its colour, the stamp button the
// stamp; the current tool's button looks selected. The scene attaches the
// callbacks and asks for a rebuilt pen or stamp button whenever either changes.
#pragma once

#include "engine/node/Layer.h"
#include "engine/ui/ControlButton.h"

namespace ZembraDraw {

// A tool button that keeps its selected look while it is pressed.
class DrawTopBarButton : public engine::ControlButton {
public:
    static DrawTopBarButton* create() { return engine::create<DrawTopBarButton>(); }
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    const char* className() const override { return "DrawTopBarButton"; }
};

class DrawTopBar : public engine::Layer {
public:
    enum SelectedButtonType {
        SelectedButtonTypeNone = -1,
        SelectedButtonTypePen = 0,
        SelectedButtonTypeStamp = 1,
        SelectedButtonTypeEraser = 2,
    };

    static DrawTopBar* create(float width, float height) { return engine::create<DrawTopBar>(width, height); }
    using engine::Layer::init;
    bool init(float width, float height) { return initWithWidthAndHeight(width, height); }
    bool initWithWidthAndHeight(float width, float height);

    virtual engine::ControlButton* getBackButton() const { return backButton_; }
    virtual void setBackButton(engine::ControlButton* b) { backButton_ = b; }
    virtual DrawTopBarButton* getPenButton() const { return penButton_; }
    virtual void setPenButton(DrawTopBarButton* b) { penButton_ = b; }
    virtual DrawTopBarButton* getStampButton() const { return stampButton_; }
    virtual void setStampButton(DrawTopBarButton* b) { stampButton_ = b; }
    virtual DrawTopBarButton* getEraserButton() const { return eraserButton_; }
    virtual void setEraserButton(DrawTopBarButton* b) { eraserButton_ = b; }
    virtual int getSelectedButtonType() const { return selectedButtonType_; }
    virtual void setSelectedButtonType(int type);
    virtual int getPenTypeSelectedIndex() const { return penTypeSelectedIndex_; }
    virtual void setPenTypeSelectedIndex(int i) { penTypeSelectedIndex_ = i; }
    virtual int getPenColorSelectedIndex() const { return penColorSelectedIndex_; }
    virtual void setPenColorSelectedIndex(int i) { penColorSelectedIndex_ = i; }
    virtual int getStampSelectedIndex() const { return stampSelectedIndex_; }
    virtual void setStampSelectedIndex(int i) { stampSelectedIndex_ = i; }

    void reloadBackButton();
    void reloadPenButton();
    void reloadStampButton();
    void reloadEraserButton();

    const char* className() const override { return "DrawTopBar"; }

private:
    DrawTopBarButton* toolButton(int type) const;
    void place(engine::ControlButton* button, float x);

    engine::ControlButton* backButton_ = nullptr;  // children
    DrawTopBarButton* penButton_ = nullptr;
    DrawTopBarButton* stampButton_ = nullptr;
    DrawTopBarButton* eraserButton_ = nullptr;
    int selectedButtonType_ = SelectedButtonTypeNone;
    int penTypeSelectedIndex_ = 0;
    int penColorSelectedIndex_ = 0;
    int stampSelectedIndex_ = 0;
};

}  // namespace ZembraDraw
