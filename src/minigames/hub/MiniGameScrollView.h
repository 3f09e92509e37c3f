// The hub's grid of game buttons: the kit's scrolling grid, laid out for the
// mini-games' design size and held in a plain layer on the running scene.
#pragma once

#include "engine/base/Types.h"
#include "kit/GridScrollView.h"

namespace engine {
class Layer;
class MenuItem;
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

class MiniGameScrollView : public KXGridScrollView {
public:
    // A layer pinned to the bottom centre, holding a new grid of the data source,
    // already added to the running scene at z 1.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* dataSource);
    static MiniGameScrollView* createWithSize(engine::Size viewSize, engine::Node* container);

    // After the engine's set-up: no data source, no cells, touches passed on.
    void initScrollView() {
        dataSource_ = nullptr;
        initGrid();
    }
    void setDataSource(MiniGameScrollViewDelegate* d) { dataSource_ = d; }
    void reloadData() { rebuildGrid(); }
    bool passesTouches() const { return isScrolling(); }

    const char* className() const override { return "MiniGameScrollView"; }

protected:
    bool hasGridSource() const override { return dataSource_ != nullptr; }
    int gridCellCount() override { return dataSource_->numberOfCellInScrollView(this); }
    int gridCellsInRow() override { return dataSource_->numberOfCellInARow(this); }
    engine::Size gridCellSize() override { return dataSource_->sizeOfCellInScrollView(this); }
    engine::MenuItem* gridCellAt(int index) override {
        return dataSource_->itemInScrollViewAtIndex(this, index);
    }
    engine::Vec2 gridCellOffset() const override;

private:
    MiniGameScrollViewDelegate* dataSource_ = nullptr;
};
