// The stamps menu's panel and its reports.
#include "doodle/DrawStampsMenu.h"

#include "doodle/Layout.h"
#include "doodle/MenuPanel.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// Puts the stamp list into the shared panel frame and turns a pick into two reports in a fixed
// order, the change first and the close request second, while the close button and the back key
// report only the close.
constexpr PanelLayout kPanel{"DrawResources/ui/draw_uibg2.png", 40, 80, 15, 30, 45, 90, 22, 44, 4, 8};

}  // namespace

bool DrawStampsMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    MenuPanel panel = buildMenuPanel(this, kPanel, "Stamp", [this] { closeButtonPressedCallback(this); });
    // The list is placed by the panel's size, so a missing panel picture fails init.
    if (!panel.background) return false;
    Size bg = panel.background->getContentSize();
    setDrawStampsListLayer(DrawStampsListLayer::create(dp(260, 520), dp(280, 560)));
    stamps_->setAnchorPoint({0.5f, 0.5f});
    stamps_->setListener(this);
    stamps_->setValueChangedSelector(selector(&DrawStampsMenu::drawStampsListLayerValueChangedCallback));
    stamps_->setPosition(bg.width * 0.5f, bg.height * 0.5f + dp(6, 12));
    panel.background->addChild(stamps_, 0);
    return true;
}

// Writes through to the list, so it may be called only after init has created it.
void DrawStampsMenu::setSelectedIndex(int index) {
    selectedIndex_ = index;
    stamps_->setSelectedIndex(index);
}

void DrawStampsMenu::drawStampsListLayerValueChangedCallback(Object*) {
    // Copied before the reports, so a listener that asks the menu for its index gets the new
    // stamp.
    setSelectedIndex(stamps_->getSelectedIndex());
    callListener(stampChanged_, this);
    reportClose(this);
}

void DrawStampsMenu::closeButtonPressedCallback(Object*) { reportClose(this); }

void DrawStampsMenu::keyBackClicked() { closeButtonPressedCallback(this); }

}  // namespace ZembraDraw
