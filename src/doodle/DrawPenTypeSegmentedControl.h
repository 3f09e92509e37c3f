// The five pen-kind buttons of the pens menu, whose pictures show each pen in
// its current colour. The selected kind's button is disabled, which is its
// selected look.
#pragma once

#include "doodle/QMControlButtons.h"
#include "doodle/Selector.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

namespace ZembraDraw {

// A row of buttons acts as a single choice, and a table of sprites lets a pen's colour change by
// lookup. Owners push state in through setSelectedIndex and the colour setters, and hear of
// presses through ValueChangedReporter. The named accessors are windows onto the slots of buttons_
// and tinted_, so a pointer replaced through them is what later selection and tinting calls act
// on.
class DrawPenTypeSegmentedControl : public engine::Node, public ValueChangedReporter {
public:
    static DrawPenTypeSegmentedControl* create() { return engine::create<DrawPenTypeSegmentedControl>(); }
    // Fills both tables. Until it has run their entries are null, and the colour setters change
    // nothing.
    bool init() override;

    virtual int getSelectedIndex() const { return selectedIndex_; }
    // Does nothing when the index is already selected, and does not report the change; only a
    // press does that.
    virtual void setSelectedIndex(int index);
    virtual QMPlusControlButton* getNormalPenButton() const { return buttons_[0]; }
    // Swaps the table entry only: the button is not added as a child, placed or given a press
    // handler, and the old one is not removed. The other button setters work the same way.
    virtual void setNormalPenButton(QMPlusControlButton* b) { buttons_[0] = b; }
    virtual QMPlusControlButton* getLightPenButton() const { return buttons_[1]; }
    virtual void setLightPenButton(QMPlusControlButton* b) { buttons_[1] = b; }
    virtual QMPlusControlButton* getDoubleColorPenButton() const { return buttons_[2]; }
    virtual void setDoubleColorPenButton(QMPlusControlButton* b) { buttons_[2] = b; }
    virtual QMPlusControlButton* getChalkPenButton() const { return buttons_[3]; }
    virtual void setChalkPenButton(QMPlusControlButton* b) { buttons_[3] = b; }
    virtual QMPlusControlButton* getRandomColorPenButton() const { return buttons_[4]; }
    virtual void setRandomColorPenButton(QMPlusControlButton* b) { buttons_[4] = b; }
    // The tinted layers of the pictures on the normal (N) and the selected (D) backgrounds.
    virtual engine::Sprite* getNormalPenColorSprN() const { return tinted_[0][NormalColor]; }
    // The new sprite keeps its own colour until the next colour call for this layer. Null takes
    // the layer out of later tinting.
    virtual void setNormalPenColorSprN(engine::Sprite* s) { tinted_[0][NormalColor] = s; }
    virtual engine::Sprite* getLightPenColorSprN() const { return tinted_[0][LightColor]; }
    virtual void setLightPenColorSprN(engine::Sprite* s) { tinted_[0][LightColor] = s; }
    virtual engine::Sprite* getLightPenLightSprN() const { return tinted_[0][LightGlow]; }
    virtual void setLightPenLightSprN(engine::Sprite* s) { tinted_[0][LightGlow] = s; }
    virtual engine::Sprite* getDoubleColorPenColor1SprN() const { return tinted_[0][DoubleColor1]; }
    virtual void setDoubleColorPenColor1SprN(engine::Sprite* s) { tinted_[0][DoubleColor1] = s; }
    virtual engine::Sprite* getDoubleColorPenColor2SprN() const { return tinted_[0][DoubleColor2]; }
    virtual void setDoubleColorPenColor2SprN(engine::Sprite* s) { tinted_[0][DoubleColor2] = s; }
    virtual engine::Sprite* getChalkPenColorSprN() const { return tinted_[0][ChalkColor]; }
    virtual void setChalkPenColorSprN(engine::Sprite* s) { tinted_[0][ChalkColor] = s; }
    virtual engine::Sprite* getNormalPenColorSprD() const { return tinted_[1][NormalColor]; }
    virtual void setNormalPenColorSprD(engine::Sprite* s) { tinted_[1][NormalColor] = s; }
    virtual engine::Sprite* getLightPenColorSprD() const { return tinted_[1][LightColor]; }
    virtual void setLightPenColorSprD(engine::Sprite* s) { tinted_[1][LightColor] = s; }
    virtual engine::Sprite* getLightPenLightSprD() const { return tinted_[1][LightGlow]; }
    virtual void setLightPenLightSprD(engine::Sprite* s) { tinted_[1][LightGlow] = s; }
    virtual engine::Sprite* getDoubleColorPenColor1SprD() const { return tinted_[1][DoubleColor1]; }
    virtual void setDoubleColorPenColor1SprD(engine::Sprite* s) { tinted_[1][DoubleColor1] = s; }
    virtual engine::Sprite* getDoubleColorPenColor2SprD() const { return tinted_[1][DoubleColor2]; }
    virtual void setDoubleColorPenColor2SprD(engine::Sprite* s) { tinted_[1][DoubleColor2] = s; }
    virtual engine::Sprite* getChalkPenColorSprD() const { return tinted_[1][ChalkColor]; }
    virtual void setChalkPenColorSprD(engine::Sprite* s) { tinted_[1][ChalkColor] = s; }
    // The button of a pen kind, 0 to 4.
    QMPlusControlButton* button(int type) const { return type >= 0 && type < 5 ? buttons_[type] : nullptr; }

    void setNormalPenColor(engine::Color3B c);
    // Colours the pen's body layer and its glow alike, on both looks.
    void setLightPenColor(engine::Color3B c);
    void setDoubleColorPenColor(engine::Color3B outside, engine::Color3B inside);
    void setChalkPenColor(engine::Color3B c);

    // The sender is matched by pointer against buttons_; a sender that is not among them changes
    // nothing and is not reported.
    void segButtonPressedCallback(engine::Object* sender);
    const char* className() const override { return "DrawPenTypeSegmentedControl"; }

private:
    // The values index the second dimension of tinted_. kTinted must stay last, because it is the
    // number of layers and sizes the array.
    enum Tinted { NormalColor, LightColor, LightGlow, DoubleColor1, DoubleColor2, ChalkColor, kTinted };
    // Recolours the layer on both looks and skips null slots, so the selected picture is already
    // right when its button becomes disabled.
    void tint(Tinted layer, engine::Color3B c);

    // Stays -1 until init() selects the first kind.
    int selectedIndex_ = -1;
    QMPlusControlButton* buttons_[5] = {};     // children
    // For example, tinted_[1][LightGlow] is the glow on the highlighter's selected background.
    engine::Sprite* tinted_[2][kTinted] = {};  // [selected look][layer], children of the backgrounds
};

}  // namespace ZembraDraw
