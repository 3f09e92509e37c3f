// A vertical grid of buttons that scrolls when it is taller than its view and
// otherwise leaves every touch to its buttons. A drag of more than a few points
// disables the buttons until the finger lifts, so that scrolling presses none.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Menu;
class MenuItem;
class Layer;
}  // namespace engine

class MiniGameScrollView;

// What the grid shows.
class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    // Index from 0.
    virtual engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

class MiniGameScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // Offset change, in points, past which a drag disables the cells.
    static constexpr float kDragSlop = 5;

    // A layer pinned to the lower left, holding a new grid of the data source,
    // already added to the running scene at z 1.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* dataSource);
    static MiniGameScrollView* createWithSize(engine::Size viewSize, engine::Node* container);

    void setDataSource(MiniGameScrollViewDelegate* d) { dataSource_ = d; }
    void reloadData();

    bool passesTouches() const { return passTouches_; }
    engine::Menu* getCellMenu() const { return cellMenu_; }

    bool ccTouchBegan(engine::Touch* t) override;
    void ccTouchMoved(engine::Touch* t) override;
    void ccTouchEnded(engine::Touch* t) override;
    void ccTouchCancelled(engine::Touch* t) override;
    void registerWithTouchDispatcher() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const char* className() const override { return "MiniGameScrollView"; }

private:
    void initScrollView();
    void setCellsEnabled(bool on);

    MiniGameScrollViewDelegate* dataSource_ = nullptr;
    int cellCount_ = 0;
    engine::Size cellSize_;
    engine::Menu* cellMenu_ = nullptr;  // inside the container
    float lastOffsetY_ = 0;
    bool passTouches_ = true;
};
