// Items that show pictures, and the toggle that steps through sub-items.
#include "engine/ui/MenuItemSprite.h"

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;
}  // namespace

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback cb) {
    if (!MenuItem::init(std::move(cb))) return false;
    // The normal picture goes first because it is the one that sets the item's content size; a
    // null one leaves the size as it was.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// slot is a reference to one of the three picture members, so one routine serves all of them.
// Passing the picture already in the slot must return early: otherwise it would be added a second
// time and then removed as the old one, leaving slot pointing at a removed node. A null image
// empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        image->setOpacity(getOpacity());
        image->setColor(getColor());
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    if (normal_) setContentSize(normal_->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image, kSelectedTag); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, kDisabledTag); }

std::string MenuItemSprite::getNormalPictureName() const {
    if (auto* s = dynamic_cast<const Sprite*>(normal_)) return s->pictureName();
    return {};
}

void MenuItemSprite::inspect(NodeInfo& info) const {
    MenuItem::inspect(info);
    info.picture = getNormalPictureName();
}

// Picks one picture to show and hides the others. A missing look falls back to the normal picture:
// with enabled_ false and disabled_ null, normal_ shows even while selected_ is true.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && selectedImage_)
        shown = selectedImage_;
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    // The base call comes before the refresh, which reads the base's selected_ and enabled_ to
    // choose the picture.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t o) {
    MenuItem::setOpacity(o);
    // Hidden pictures get the value too, so a later change of state does not bring up one with a
    // stale opacity. Pictures set afterwards copy it in replaceImage.
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setOpacity(o);
}

void MenuItemSprite::setColor(Color3B c) {
    MenuItem::setColor(c);
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setColor(c);
}

// --- MenuItemImage ------------------------------------------------------------

namespace {
// Null for an empty name.
Sprite* pictureOrNull(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }
}  // namespace

// The normal picture is required. If one of the other two fails to load, its slot stays null and
// the item still succeeds, showing the normal picture for that state.
bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback cb) {
    Sprite* n = pictureOrNull(normal);
    if (!n) return false;
    return MenuItemSprite::init(n, pictureOrNull(selected), pictureOrNull(disabled), std::move(cb));
}

bool MenuItemImage::setNormalImage(const std::string& file) {
    Sprite* s = pictureOrNull(file);
    if (!s) return false;
    setNormalImage(static_cast<Node*>(s));
    return true;
}

bool MenuItemImage::setSelectedImage(const std::string& file) {
    Sprite* s = pictureOrNull(file);
    if (!s) return false;
    setSelectedImage(static_cast<Node*>(s));
    return true;
}

// An empty name also gives false and keeps the current picture, so this overload cannot clear the
// slot; a null Node pointer can.
bool MenuItemImage::setDisabledImage(const std::string& file) {
    Sprite* s = pictureOrNull(file);
    if (!s) return false;
    setDisabledImage(static_cast<Node*>(s));
    return true;
}

// --- MenuItemToggle -----------------------------------------------------------

bool MenuItemToggle::init(std::vector<MenuItem*> items, Callback cb) {
    if (!MenuItem::init(std::move(cb))) return false;
    for (MenuItem* i : items)
        if (i) items_.push_back(i);
    // An impossible index makes setSelectedIndex(0) do its work; starting from 0 it would return
    // early as unchanged and no item would be added. With no items the index stays 0 and the call
    // returns on the range check.
    index_ = items_.empty() ? 0 : std::size_t(-1);
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::setSelectedIndex(std::size_t i) {
    if (i == index_ || i >= items_.size()) return;
    index_ = i;
    // The outgoing item leaves without cleanup because it stays in items_ and can be shown again
    // later.
    removeChildByTag(kCurrentItemTag, false);
    MenuItem* item = items_[i];
    addChild(item, 0, kCurrentItemTag);
    Size s = item->getContentSize();
    setContentSize(s);
    item->setPosition(s.width / 2, s.height / 2);
}

void MenuItemToggle::activate() {
    if (!enabled_) return;
    // The index steps before the base activate, so a callback run from there reads the new choice.
    // The remainder wraps the last item to the first: with three items, index 2 gives 3 % 3 = 0.
    if (!items_.empty()) setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* i = selectedItem()) i->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* i = selectedItem()) i->unselected();
}

void MenuItemToggle::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    // Items not on show are not children at that moment, so the state is passed through items_ to
    // keep them in step for when their turn comes.
    for (MenuItem* i : items_) i->setEnabled(on);
}

void MenuItemToggle::setOpacity(uint8_t o) {
    MenuItem::setOpacity(o);
    for (MenuItem* i : items_) i->setOpacity(o);
}

void MenuItemToggle::setColor(Color3B c) {
    MenuItem::setColor(c);
    for (MenuItem* i : items_) i->setColor(c);
}

}  // namespace engine
