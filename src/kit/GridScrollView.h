// A vertical grid of buttons that scrolls when it is taller than its view and
// otherwise leaves every touch to its buttons. A drag of more than a few
// points between two scroll reports disables the buttons until the finger
// lifts, so that scrolling presses none. Both scrolling grids of the game are
// this one under their own names; each says what its cells are and what,
// beyond the cells, its container holds.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class KXGridScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // Offset change, in points, past which a drag disables the cells.
    static constexpr float kDragSlop = 5;

    // Rebuilds the grid from the questions below. With no cell per row the grid is empty.
    void rebuildGrid();
    // True when the content is taller than the view, so touches scroll it.
    bool isScrolling() const { return scrolling_; }
    engine::Menu* getCellMenu() const { return cellMenu_; }
    int getCellCount() const { return cellCount_; }
    engine::Size getCellSize() const { return cellSize_; }
    void setCellsEnabled(bool on);

    bool ccTouchBegan(engine::Touch* t) override;
    void ccTouchMoved(engine::Touch* t) override;
    void ccTouchEnded(engine::Touch* t) override;
    void ccTouchCancelled(engine::Touch* t) override;
    void registerWithTouchDispatcher() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    // The view size of a grid that fills the window at the given design width.
    static engine::Size windowShapedSize(float designWidth);
    // Builds the grid and puts it at the holder's origin.
    void fillAt(engine::Node* holder);

    // Set-up after the engine's: no cells, scrolling on.
    void initGrid();

    virtual bool hasGridSource() const = 0;
    virtual int gridCellCount() = 0;
    virtual int gridCellsInRow() = 0;
    // Before the large-art widening.
    virtual engine::Size gridCellSize() = 0;
    virtual engine::MenuItem* gridCellAt(int index) = 0;
    // Where a cell's anchor sits beyond its place in the rows and columns.
    virtual engine::Vec2 gridCellOffset() const { return {}; }
    virtual float gridCellStartScale() const { return 1; }
    // The menu that holds the cells.
    virtual engine::Menu* makeCellMenu();
    // What else goes into the container, over rows + 1 cell heights.
    virtual void decorateGrid(engine::Node* container, int rows) {
        (void)container;
        (void)rows;
    }

private:
    int cellCount_ = 0;
    engine::Size cellSize_;
    engine::Menu* cellMenu_ = nullptr;  // inside the container
    float lastOffsetY_ = 0;
    bool scrolling_ = true;
};

// A grid that puts its questions to a data source, which answers them for the
// grid of kind View: numberOfCellInScrollView, numberOfCellInARow,
// sizeOfCellInScrollView and itemInScrollViewAtIndex.
template <class View, class Source>
class KXSourcedGridScrollView : public KXGridScrollView {
public:
    // The engine's scroll view, then initScrollView; null when the engine's set-up fails.
    static View* createWithSize(engine::Size viewSize, engine::Node* container) {
        auto* view = new View();
        if (!view->engine::ScrollView::init(viewSize, container)) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        view->initScrollView();
        return view;
    }
    // After the engine's set-up: no data source, no cells, scrolling on.
    void initScrollView() {
        dataSource_ = nullptr;
        initGrid();
    }
    void setDataSource(Source* d) { dataSource_ = d; }
    Source* getDataSource() const { return dataSource_; }
    void reloadData() { rebuildGrid(); }

protected:
    bool hasGridSource() const override { return dataSource_ != nullptr; }
    int gridCellCount() override { return dataSource_->numberOfCellInScrollView(self()); }
    int gridCellsInRow() override { return dataSource_->numberOfCellInARow(self()); }
    engine::Size gridCellSize() override { return dataSource_->sizeOfCellInScrollView(self()); }
    engine::MenuItem* gridCellAt(int index) override {
        return dataSource_->itemInScrollViewAtIndex(self(), index);
    }

    Source* dataSource_ = nullptr;

private:
    View* self() { return static_cast<View*>(this); }
};
