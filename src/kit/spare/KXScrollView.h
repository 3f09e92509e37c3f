// A modal pop-up grid of buttons with a title bar and a close button, asking
// its data source for the cells. Opened with showPopupScrollViewWithDelegate.
#pragma once

#include "engine/base/Types.h"
#include "kit/GridScrollView.h"

namespace engine {
class Layer;
class MenuItem;
}  // namespace engine
namespace KXUI {
class KXPopLayer;
}

class KXScrollView;
class KXMenu;

class KXScrollViewDelegate {
public:
    virtual ~KXScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(KXScrollView* view) = 0;
    virtual int numberOfCellInARow(KXScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(KXScrollView* view) = 0;
    // Index from 0, row by row from the top left.
    virtual engine::MenuItem* itemInScrollViewAtIndex(KXScrollView* view, int index) = 0;
    virtual void scrollViewDidClose() = 0;
};

class KXScrollView : public KXSourcedGridScrollView<KXScrollView, KXScrollViewDelegate> {
public:
    // The grid in a modal layer on the running scene at z 10; returns that layer.
    static KXUI::KXPopLayer* showPopupScrollViewWithDelegate(KXScrollViewDelegate* dataSource);

    // The close button: tells the data source, then closes.
    void removeScrollView();
    // Shrinks the cells, fades out and removes the grid's own pop-up layer.
    void removePopScrollView();
    virtual void removeCallFunc();
    engine::MenuItem* getCloseButton() const { return close_; }

    const char* className() const override { return "KXScrollView"; }

protected:
    float gridCellStartScale() const override { return kCellStartScale; }
    void decorateGrid(engine::Node* container, int rows) override;
    engine::Menu* makeCellMenu() override;

private:
    static constexpr float kCellStartScale = 0.1f;
    engine::MenuItem* close_ = nullptr;  // inside the container
    bool closing_ = false;
};
