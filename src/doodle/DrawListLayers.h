// The grids of selectable cells in the menus: the colours of a pen kind and the
// 24 stamps. A cell reacts on touch-down and shows itself selected as its
// disabled state; the grid lays its cells out row by row, top row first.
#pragma once

#include <vector>

#include "doodle/QMControlButtons.h"
#include "doodle/Selector.h"
#include "engine/base/Object.h"
#include "engine/node/Node.h"

namespace ZembraDraw {

// The first cell's tag; cell i has tag kListButtonTagBase + i.
constexpr int kListButtonTagBase = 10086;

class DrawCellGrid : public engine::Node, public ValueChangedReporter {
public:
    using ButtonArray = engine::RefVector<engine::ControlButton>;

    virtual bool initWithWidthAndHeight(float width, float height);
    virtual int getSelectedIndex() const { return selectedIndex_; }
    // Shows cell `index` selected and every other one pressable; an index
    // outside the grid leaves every cell pressable.
    virtual void setSelectedIndex(int index);
    virtual const ButtonArray& getAllButtons() const { return buttons_; }
    // Takes the place of the cells there were.
    virtual void setAllButtons(ButtonArray buttons);
    virtual const std::vector<int>& getLayout() const { return layout_; }
    // Cells per row, top row first; rows are left-aligned.
    virtual void setLayout(const std::vector<int>& counts);

    void penCellSelectedCallback(engine::Object* sender);

protected:
    // A cell that reports its touch-down to the grid.
    QMPlusControlButton* makeCell(engine::Scale9Sprite* normal, engine::Scale9Sprite* selected, int index);

    int selectedIndex_ = 0;
    ButtonArray buttons_;
    std::vector<int> layout_;
};

// The colours of one pen kind (a single rainbow cell for the random pen).
class DrawPensListLayer : public DrawCellGrid {
public:
    enum PenType { PenTypeNone = -1 };

    static DrawPensListLayer* create(float width, float height) {
        return engine::create<DrawPensListLayer>(width, height);
    }
    bool init(float width, float height) { return initWithWidthAndHeight(width, height); }
    bool initWithWidthAndHeight(float width, float height) override;
    virtual int getPenType() const { return penType_; }
    // Builds the cells of the kind; the selection is the caller's to set.
    virtual void setPenType(int type);
    const char* className() const override { return "DrawPensListLayer"; }

private:
    int penType_ = PenTypeNone;
};

class DrawStampsListLayer : public DrawCellGrid {
public:
    static DrawStampsListLayer* create(float width, float height) {
        return engine::create<DrawStampsListLayer>(width, height);
    }
    bool init(float width, float height) { return initWithWidthAndHeight(width, height); }
    bool initWithWidthAndHeight(float width, float height) override;
    void loadButtons();
    const char* className() const override { return "DrawStampsListLayer"; }
};

}  // namespace ZembraDraw
