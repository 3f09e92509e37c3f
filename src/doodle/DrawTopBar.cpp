// The top bar's buttons and their icons.
#include "doodle/DrawTopBar.h"

#include "doodle/PenIcons.h"
#include "doodle/QMControlButtons.h"
#include "doodle/ResourcesLoader.h"
#include "engine/node/Sprite.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// Builds the bar's buttons from layered pictures and keeps one tool looking selected. The stored
// pen, colour and stamp indices are the only input of a rebuild: their setters merely store, so a
// change shows after the matching reload call. A reload removes the old button, makes one from the
// current indices, places it and gives it back the selected look if its tool is current. Selection
// changes go through setSelectedButtonType, which touches just the two buttons concerned.
float buttonX(float x) {
    return x * JQConstant::s_scale * (KXUtilities::shouldShowHighRetinaImages() ? 2.0f : 1.0f);
}

// A background with the pen kind's picture on it.
Scale9Sprite* penBackground(const char* frame, int penType, int colorIndex, float scale) {
    Scale9Sprite* bg = frameBackground(frame);
    if (!bg) return nullptr;
    // Layers are added in list order, so later ones are drawn over earlier ones; an untinted layer
    // keeps the picture's own colours.
    for (const IconLayer& layer : penIcon(penType)) {
        Sprite* icon = addIcon(bg, layer.frame, scale);
        if (icon && layer.tint != Tint::None) icon->setColor(tintFor(colorIndex, layer.tint));
    }
    return bg;
}

Scale9Sprite* stampBackground(const char* frame, int stampIndex, float scale) {
    Scale9Sprite* bg = frameBackground(frame);
    const auto& stamps = resources()->getStampFiles();
    // An index outside the stamp list leaves the plain background without an icon.
    if (bg && stampIndex >= 0 && std::size_t(stampIndex) < stamps.size())
        addIcon(bg, stamps[std::size_t(stampIndex)].fileName.c_str(), scale);
    return bg;
}

Scale9Sprite* iconBackground(const char* frame, const char* icon, float scale) {
    Scale9Sprite* bg = frameBackground(frame);
    if (bg) addIcon(bg, icon, scale);
    return bg;
}

// A tool button on its two backgrounds.
DrawTopBarButton* makeToolButton(Scale9Sprite* normal, Scale9Sprite* selected) {
    DrawTopBarButton* b = DrawTopBarButton::create();
    // Without a normal background the button is returned bare, with no pictures or preferred size;
    // callers still place it.
    if (!b || !normal) return b;
    b->setBackgroundSpriteForState(normal, ControlState::Normal);
    if (selected) b->setBackgroundSpriteForState(selected, ControlState::Selected);
    b->setPreferredSize(normal->getOriginalSize());
    return b;
}

}  // namespace

void DrawTopBarButton::setSelected(bool selected) { ControlButton::setSelected(selected); }

// The highlight is not shown: a pressed button keeps the look it had.
void DrawTopBarButton::setHighlighted(bool) { setSelected(isSelected()); }

bool DrawTopBar::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    // Set before the reload calls below, which read these fields; with no tool current, the first
    // buttons start unselected.
    selectedButtonType_ = SelectedButtonTypeNone;
    penTypeSelectedIndex_ = penColorSelectedIndex_ = stampSelectedIndex_ = 0;
    setContentSize({width, height});
    if (Sprite* bar = Sprite::create("DrawResources/ui/draw_xdt.png")) {
        // Depth -1 keeps the strip's picture behind the buttons, and the bar still works if that
        // picture is missing.
        bar->setPosition(width / 2, height / 2);
        addChild(bar, -1);
    }
    reloadBackButton();
    reloadPenButton();
    reloadStampButton();
    reloadEraserButton();
    return true;
}

void DrawTopBar::place(ControlButton* button, float x) {
    // With the anchor on the left edge, x is where the button starts: the pen's 56 becomes 56
    // times the UI scale, or 112 times it on large-art screens.
    button->setAnchorPoint({0, 0.5f});
    button->setZoomOnTouchDown(false);
    button->setPosition(buttonX(x), getContentSize().height / 2);
    addChild(button);
}

void DrawTopBar::reloadBackButton() {
    if (backButton_) backButton_->removeFromParentAndCleanup(true);
    // The removed button may be gone by now, and the early return below must not leave a pointer
    // to it.
    backButton_ = nullptr;
    Scale9Sprite* normal = iconBackground("draw_zfh1.png", "draw_jtz.png", 1.0f);
    ControlButton* b = ControlButton::create(normal);
    if (!b || !normal) return;
    // This is a plain control button, so unlike the tools it does show a pressed look, with a
    // slightly smaller icon.
    b->setBackgroundSpriteForState(iconBackground("draw_zfh2.png", "draw_jtz.png", 0.9f),
                                   ControlState::Highlighted);
    b->setPreferredSize(normal->getOriginalSize());
    place(b, 4);
    backButton_ = b;
}

// The result is a new object: targets attached to the old button do not carry over and must be
// attached again after each rebuild.
void DrawTopBar::reloadPenButton() {
    if (penButton_) penButton_->removeFromParentAndCleanup(true);
    penButton_ =
        makeToolButton(penBackground("draw_zjt1.png", penTypeSelectedIndex_, penColorSelectedIndex_, 0.7f),
                       penBackground("draw_zjtd.png", penTypeSelectedIndex_, penColorSelectedIndex_, 1.0f));
    if (!penButton_) return;
    place(penButton_, 56);
    // Restored here because setSelectedButtonType returns early for the type that is already
    // current.
    if (selectedButtonType_ == SelectedButtonTypePen) penButton_->setSelected(true);
}

void DrawTopBar::reloadStampButton() {
    if (stampButton_) stampButton_->removeFromParentAndCleanup(true);
    stampButton_ = makeToolButton(stampBackground("draw_zjt1.png", stampSelectedIndex_, 0.5f),
                                  stampBackground("draw_zjtd.png", stampSelectedIndex_, 0.65f));
    if (!stampButton_) return;
    place(stampButton_, 108);
    if (selectedButtonType_ == SelectedButtonTypeStamp) stampButton_->setSelected(true);
}

void DrawTopBar::reloadEraserButton() {
    if (eraserButton_) eraserButton_->removeFromParentAndCleanup(true);
    eraserButton_ = makeToolButton(iconBackground("draw_zjt1.png", "draw_xp.png", 0.7f),
                                   iconBackground("draw_zjtd.png", "draw_xp.png", 1.0f));
    if (!eraserButton_) return;
    place(eraserButton_, 160);
    if (selectedButtonType_ == SelectedButtonTypeEraser) eraserButton_->setSelected(true);
}

DrawTopBarButton* DrawTopBar::toolButton(int type) const {
    switch (type) {
        case SelectedButtonTypePen:
            return getPenButton();
        case SelectedButtonTypeStamp:
            return getStampButton();
        case SelectedButtonTypeEraser:
            return getEraserButton();
        default:
            return nullptr;
    }
}

void DrawTopBar::setSelectedButtonType(int type) {
    // Choosing the current tool again changes nothing.
    if (type == selectedButtonType_) return;
    int previous = selectedButtonType_;
    selectedButtonType_ = type;
    // Going from pen (0) to eraser (2) clears the pen button and then marks the eraser; coming
    // from none (-1) there is nothing to clear.
    if (previous >= 0)
        if (DrawTopBarButton* b = toolButton(previous)) b->setSelected(false);
    if (DrawTopBarButton* b = toolButton(type)) b->setSelected(true);
}

}  // namespace ZembraDraw
