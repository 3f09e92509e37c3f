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

class MiniGameScrollView : public KXSourcedGridScrollView<MiniGameScrollView, MiniGameScrollViewDelegate> {
public:
    // A layer pinned to the lower left corner, holding a new grid of the data source,
    // already added to the running scene at z 1.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* dataSource);

    bool passesTouches() const { return isScrolling(); }

    const char* className() const override { return "MiniGameScrollView"; }

protected:
    engine::Vec2 gridCellOffset() const override;
};
