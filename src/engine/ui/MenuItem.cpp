// Menu items: the plain item with its callback and its enabled and selected
// states, and the items that show a label.
#include "engine/ui/MenuItem.h"

#include "engine/text/Label.h"

namespace engine {

// Holds a callback behind an enabled flag and decides whether a point falls on the item. Label
// items add a child node whose size becomes the item's own, so hitTest follows the text, and they
// show a press by scale and a disabled state by colour. Whoever handles the touch calls selected
// and unselected around a press and then activate. Font items build their label from the default
// font and change it in place afterwards.
bool MenuItem::init(Callback cb) {
    callback_ = std::move(cb);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item; keep it alive until it returns.
    Ref<MenuItem> self(this);
    // A copy runs, because the callback may call setCallback and so replace the function that is
    // still executing.
    Callback cb = callback_;
    cb(this);
}

bool MenuItem::hitTest(Vec2 world) const {
    // A zero scale anywhere up the tree flattens the item and leaves its transform without an
    // inverse, so the conversion below would have no meaningful result.
    for (const Node* n = this; n; n = n->getParent())
        if (n->getScaleX() == 0 || n->getScaleY() == 0) return false;
    Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, content_.width, content_.height).contains(local);
}

void MenuItem::inspect(NodeInfo& info) const {
    info.enabled = enabled_;
    info.colored = true;
}

// --- MenuItemLabel ------------------------------------------------------------

bool MenuItemLabel::init(Node* label, Callback cb) {
    if (!MenuItem::init(std::move(cb))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label_) return;
    addChild(label_);
    // Anchored at the corner, so the label fills exactly the rectangle that hitTest checks.
    label_->setAnchorPoint({0, 0});
    label_->setPosition(0, 0);
    setContentSize(label_->getContentSize());
    // The colour that setEnabled puts back after the item was disabled.
    colorBackup_ = label_->getColor();
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* l = dynamic_cast<LabelProtocol*>(label_)) {
        l->setString(text);
        // The touch area has to follow the new text's size.
        setContentSize(label_->getContentSize());
    }
}

std::string MenuItemLabel::getString() const {
    if (auto* l = dynamic_cast<const LabelProtocol*>(label_)) return l->getString();
    return {};
}

void MenuItemLabel::inspect(NodeInfo& info) const {
    MenuItem::inspect(info);
    if (auto* l = dynamic_cast<const LabelProtocol*>(label_)) info.text = l->getString();
}

void MenuItemLabel::activate() {
    if (!enabled_) return;
    // Drops the pressed look first, so the callback sees the item at its own scale.
    if (selected_) unselected();
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!enabled_) return;
    // Taken only on the first of repeated calls. Otherwise a second one would store the zoomed
    // scale, and the item would go from 1.2 to 1.44 and never return to 1.
    if (!selected_) originalScale_ = getScale();
    MenuItem::selected();
    setScale(originalScale_ * kZoom);
}

void MenuItemLabel::unselected() {
    if (!enabled_ || !selected_) return;
    MenuItem::unselected();
    setScale(originalScale_);
}

void MenuItemLabel::setEnabled(bool on) {
    // Compares with the old flag, so it must come before the base call changes it.
    if (enabled_ != on && label_) label_->setColor(on ? colorBackup_ : disabledColor_);
    MenuItem::setEnabled(on);
}

void MenuItemLabel::setOpacity(uint8_t o) {
    MenuItem::setOpacity(o);
    if (label_) label_->setOpacity(o);
}

void MenuItemLabel::setColor(Color3B c) {
    MenuItem::setColor(c);
    // Remembered even while disabled: the label stays grey and shows the new colour once the item
    // is enabled.
    colorBackup_ = c;
    if (label_ && enabled_) label_->setColor(c);
}

// --- MenuItemFont -------------------------------------------------------------

namespace {
// A static inside a function is built on first use, so the name is ready even for items made
// during static initialisation.
std::string& fontNameSetting() {
    static std::string name = "Quicksand-Bold";
    return name;
}
float gFontSize = 32;
}  // namespace

const std::string& MenuItemFont::defaultFontName() { return fontNameSetting(); }
float MenuItemFont::defaultFontSize() { return gFontSize; }

bool MenuItemFont::init(const std::string& text, Callback cb) {
    // The defaults are read once, at creation, and the item keeps its own copy for later rebuilds.
    fontName_ = defaultFontName();
    fontSize_ = defaultFontSize();
    Label* label = Label::create(text, fontName_, fontSize_);
    if (!label) return false;
    return MenuItemLabel::init(label, std::move(cb));
}

void MenuItemFont::setFontName(const std::string& name) {
    fontName_ = name;
    rebuild();
}

void MenuItemFont::setFontSize(float size) {
    fontSize_ = size;
    rebuild();
}

void MenuItemFont::rebuild() {
    // If setLabel has put in a node that is not a Label, the new font values are stored but
    // nothing on screen changes.
    if (auto* l = dynamic_cast<Label*>(label_)) {
        l->setFontName(fontName_);
        l->setFontSize(fontSize_);
        setContentSize(l->getContentSize());
    }
}

}  // namespace engine
