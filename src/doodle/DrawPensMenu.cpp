// The pens menu's panel, its width mapping and its reports.
#include "doodle/DrawPensMenu.h"

#include "doodle/Layout.h"
#include "doodle/MenuPanel.h"
#include "doodle/ResourcesLoader.h"
#include "engine/app/Director.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// All pieces of the menu work on one shared copy of the pen settings, dataControl. setDataControl
// pushes that copy into the kind row, the colour grid and the slider, and the value-changed
// callbacks write the user's choices back into the fields of the current kind. Kind and colour
// changes are reported through penStyleChanged_, while a width change is only stored, to be read
// by the listener later. Choosing a colour also asks for the menu to be closed, as the close
// button and the back key do.
constexpr PanelLayout kPanel{"DrawResources/ui/draw_uibg3.png", 35, 70, 15, 30, 50, 100, 34, 68, 16, 32};

// The caller supplies the two-colour key because the two callers pass different spellings,
// "Two-color pen" and "Two-color Pen". Kind 4, like any unknown kind, gets the default title.
const char* titleKey(int type, const char* twoColorKey) {
    switch (type) {
        case 0:
            return "Pencil";
        case 1:
            return "Highlighter";
        case 2:
            return twoColorKey;
        case 3:
            return "Chalk";
        default:
            return "Color Pen";
    }
}

// The highlighter and the two-colour pen store half the width the slider shows.
bool halved(int type) { return type == 1 || type == 2; }

}  // namespace

bool DrawPensMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    MenuPanel panel = buildMenuPanel(this, kPanel, "Pencil", [this] { closeButtonPressedCallback(this); });
    if (!panel.background) return false;
    Sprite* bg = panel.background;
    Size bgSize = bg->getContentSize();
    setTitleSticker(panel.title);
    titleLabel_ = panel.titleLabel;

    // Track and progress are sprites without a picture, there to give the slider its size; only
    // the knob is drawn from a frame.
    Sprite* track = Sprite::create();
    Sprite* progress = Sprite::create();
    track->setContentSize({dp(170, 340), dp(37, 74)});
    progress->setContentSize(track->getContentSize());
    setPenWidthSlider(
        ControlSlider::create(track, progress, Sprite::createWithSpriteFrameName("draw_tan.png")));
    if (slider_) {
        slider_->setTouchPriority(QMMenuControlButton::kTouchPriority);
        // The slider's range of 0 to 1 stands for shown widths of 0.5 to 2.5, so the middle value
        // set below means 1.5.
        slider_->setMinimumValue(0);
        slider_->setMaximumValue(1);
        slider_->setValue(0.5f);
        slider_->setAnchorPoint({0.5f, 0.5f});
        slider_->setPosition(bgSize.width * 0.5f - dp(28, 56), dp(72, 144));
        // Attached after the starting value is set, so that value cannot reach dataControl through
        // the callback.
        slider_->addTargetWithActionForControlEvents(
            this, [this](Object* s, ControlEvent) { penWidthSliderValueChangedCallback(s); },
            ControlEvent::ValueChanged);
        bg->addChild(slider_, 0);
    }

    setPenWidthIndicator(Sprite::create("DrawResources/brush/pen_brush_1.png"));
    if (indicator_) {
        indicator_->setColor(colors::White);
        indicator_->setPosition(bgSize.width * 0.5f + dp(100, 200), dp(72, 144));
        bg->addChild(indicator_, 0);
    }

    setPenTypeSegmentedControl(DrawPenTypeSegmentedControl::create());
    penTypes_->setAnchorPoint({0.5f, 0.5f});
    penTypes_->setListener(this);
    penTypes_->setValueChangedSelector(selector(&DrawPensMenu::penTypeSegmentedControlValueChangedCallback));
    penTypes_->setPosition(bgSize.width * 0.5f, bgSize.height - dp(68, 136));
    bg->addChild(penTypes_, 0);

    setDrawPensListLayer(DrawPensListLayer::create(dp(250, 500), dp(210, 420)));
    colors_->setAnchorPoint({0.5f, 0.5f});
    colors_->setListener(this);
    colors_->setValueChangedSelector(selector(&DrawPensMenu::drawPensListLayerValueChangedCallback));
    colors_->setPosition(bgSize.width * 0.5f, bgSize.height * 0.5f);
    bg->addChild(colors_, 0);
    return true;
}

// Returns the width as stored, which for kinds 1 and 2 is half of what the slider and the
// indicator show.
float DrawPensMenu::scaleOf(int type) const {
    switch (type) {
        case 0:
            return dataControl.normalPenScale;
        case 1:
            return dataControl.lightPenScale;
        case 2:
            return dataControl.doubleColorPenScale;
        case 3:
            return dataControl.chalkPenScale;
        default:
            return dataControl.randomColorPenScale;
    }
}

// Kind 2 counts in the list of colour pairs, while kinds 0, 1 and 3 count in the single colours.
// Kind 4 stores no colour, so it gets 0.
int DrawPensMenu::colorIndexOf(int type) const {
    switch (type) {
        case 0:
            return dataControl.normalPenColorIndex;
        case 1:
            return dataControl.lightPenColorIndex;
        case 2:
            return dataControl.doubleColorPenColorIndex;
        case 3:
            return dataControl.chalkPenColorIndex;
        default:
            return 0;
    }
}

// The grid, the width and the title of a pen kind.
void DrawPensMenu::showPenType(int type, const char* twoColorKey) {
    // The kind goes first, since the index that follows only has a meaning within that kind's
    // colours.
    colors_->setPenType(type);
    colors_->setSelectedIndex(colorIndexOf(type));
    float shown = halved(type) ? scaleOf(type) * 2 : scaleOf(type);
    // The inverse of the mapping in penWidthSliderValueChangedCallback; change both together. A
    // highlighter stored at 0.5 is shown as 1.0, which puts the slider at (1.0 - 0.5) * 0.5 =
    // 0.25.
    if (slider_) slider_->setValue((shown - 0.5f) * 0.5f);
    if (indicator_) indicator_->setScale(shown);
    titleLabel_->setString(localized(titleKey(type, twoColorKey)));
    title_->reload();
}

void DrawPensMenu::setDataControl(const DataControl& data) {
    dataControl = data;
    const ResourcesLoader* r = resources();
    const auto& pairs = r->getDoubleColors();
    // This call does not report, so loading settings does not come back as a user's change. The
    // colours are then set for all the tinted kinds, not just the selected one, because each
    // button shows its own pen's colour.
    penTypes_->setSelectedIndex(data.penType);
    penTypes_->setNormalPenColor(r->getUsedColorAtIndex(data.normalPenColorIndex));
    penTypes_->setLightPenColor(r->getUsedColorAtIndex(data.lightPenColorIndex));
    // An index outside the list stays in dataControl, but the two-colour button keeps the colours
    // it had.
    if (data.doubleColorPenColorIndex >= 0 && std::size_t(data.doubleColorPenColorIndex) < pairs.size()) {
        const auto& pair = pairs[std::size_t(data.doubleColorPenColorIndex)];
        penTypes_->setDoubleColorPenColor(pair.outsideColor, pair.insideColor);
    }
    penTypes_->setChalkPenColor(r->getUsedColorAtIndex(data.chalkPenColorIndex));
    showPenType(data.penType, "Two-color pen");
}

void DrawPensMenu::penTypeSegmentedControlValueChangedCallback(Object*) {
    // The kind is stored before the slider moves in showPenType, so a width arriving from then on
    // goes into the new kind's field.
    dataControl.penType = penTypes_->getSelectedIndex();
    showPenType(dataControl.penType, "Two-color Pen");
    callListener(penStyleChanged_, this);
}

void DrawPensMenu::penWidthSliderValueChangedCallback(Object*) {
    // A slider at 0.75 gives 2.0; the highlighter and the two-colour pen then store 1.0, the
    // others 2.0. The listener is not told: DrawScene picks the widths up from dataControl.
    const float shown = 2 * slider_->getValue() + 0.5f;
    switch (dataControl.penType) {
        case 0:
            dataControl.normalPenScale = shown;
            break;
        case 1:
            dataControl.lightPenScale = shown * 0.5f;
            break;
        case 2:
            dataControl.doubleColorPenScale = shown * 0.5f;
            break;
        case 3:
            dataControl.chalkPenScale = shown;
            break;
        case 4:
            dataControl.randomColorPenScale = shown;
            break;
    }
    if (indicator_) indicator_->setScale(shown);
}

void DrawPensMenu::drawPensListLayerValueChangedCallback(Object*) {
    const int i = colors_->getSelectedIndex();
    const ResourcesLoader* r = resources();
    // Stores the choice and recolours the matching button at once. Kind 4 has no case, so nothing
    // is stored for it, but the two reports below are still sent.
    switch (dataControl.penType) {
        case 0:
            dataControl.normalPenColorIndex = i;
            penTypes_->setNormalPenColor(r->getUsedColorAtIndex(i));
            break;
        case 1:
            dataControl.lightPenColorIndex = i;
            penTypes_->setLightPenColor(r->getUsedColorAtIndex(i));
            break;
        case 2:
            dataControl.doubleColorPenColorIndex = i;
            if (i >= 0 && std::size_t(i) < r->getDoubleColors().size())
                penTypes_->setDoubleColorPenColor(r->getDoubleColors()[std::size_t(i)].outsideColor,
                                                  r->getDoubleColors()[std::size_t(i)].insideColor);
            break;
        case 3:
            dataControl.chalkPenColorIndex = i;
            penTypes_->setChalkPenColor(r->getUsedColorAtIndex(i));
            break;
    }
    // The style report goes before the close report, because DrawScene answers the latter by
    // hiding the layer that holds this menu.
    callListener(penStyleChanged_, this);
    reportClose(this);
}

void DrawPensMenu::closeButtonPressedCallback(Object*) { reportClose(this); }

void DrawPensMenu::keyBackClicked() { closeButtonPressedCallback(this); }

}  // namespace ZembraDraw
