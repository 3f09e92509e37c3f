/*
 * Shows the player's coins and gems in two bars at the top of the screen, each with a plus button
 * that opens a purchase layer. A flag set before init chooses between the map layout and the level
 * layout, which adds skip and done buttons that report to the delegate. The bar keeps no amounts
 * of its own: it reads them from storage when built, on entering the stage, on the coins
 * notification and after a gem purchase. Purchase layers are created with the bar as their
 * argument, and its close callbacks undo the showStickee call made on opening.
 */
#include "frame/bar/ORB_CommonTopToolBarLayer.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Notifications.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/DialogFrame.h"
#include "kit/ImageLabel.h"
#include "kit/MenuButton.h"
#include "kit/Utilities.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

// Counts characters, including a minus sign: 0 gives 1, 120 gives 3 and -120 gives 4. Dividing the
// negative number directly avoids negating it, which would overflow for the lowest int.
int digitCount(int n) {
    int digits = 1;
    for (; n >= 10 || n <= -10; n /= 10) ++digits;
    return n < 0 ? digits + 1 : digits;
}

// Numbers that fit the counter's room stand at 0.75; wider ones shrink to just
// under the room.
void fitCounter(WVImageLabelSpriteFormated* label, int characters, float artScale) {
    // Made just to measure a digit and not added to a parent; its width stands for that of the
    // other digits.
    auto* zero = Sprite::create("ul_lv-shuzi0.png");
    if (!zero || characters <= 0) return;
    const int room = int(92 * artScale);
    const int digitWidth = int(zero->getContentSize().width);
    if (digitWidth <= 0) return;
    float r = float(room) / float(characters * digitWidth);
    // With full-size art and digits 20 wide, 4 characters take 80 of the 92 points, so the ratio
    // of 1.15 becomes 0.8 and the scale 0.75. Six characters take 120, giving about 0.77 and a
    // scale near 0.72.
    if (r >= 1.0f) r = 0.8f;
    label->setScale(r - 0.05f);
}

}  // namespace

ORB_CommonTopToolBarLayer* ORB_CommonTopToolBarLayer::create(ORB_CommonTopToolBarDelegate* delegate,
                                                             bool withSkipAndDone) {
    auto* bar = new ORB_CommonTopToolBarLayer();
    // Both fields must be set before init, which picks the layout from withSkipAndDone_.
    bar->delegate_ = delegate;
    bar->withSkipAndDone_ = withSkipAndDone;
    bar->init();
    bar->autorelease();
    return bar;
}

ORB_CommonTopToolBarLayer* ORB_CommonTopToolBarLayer::showTopToolBar(ORB_CommonTopToolBarDelegate* delegate) {
    auto* bar = create(delegate, true);
    // With no running scene the bar is returned without a parent, and the caller has to add it
    // somewhere to keep it.
    if (Scene* running = Director::get()->getRunningScene()) running->addChild(bar, 2);
    return bar;
}

ORB_CommonTopToolBarLayer::ORB_CommonTopToolBarLayer() {
    // The callback holds a plain this, so the destructor has to remove the observer. It can also
    // fire before init has built the labels, which refreshToolBar allows for by skipping null
    // ones.
    NotificationCenter::get()->addObserver(
        this, [this](Object*) { refreshToolBar(); }, notes::kCoinsChanged);
}

ORB_CommonTopToolBarLayer::~ORB_CommonTopToolBarLayer() {
    NotificationCenter::get()->removeObserver(this, notes::kCoinsChanged);
}

bool ORB_CommonTopToolBarLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    designSize_ = kSizeDevice;
    // Layout distances below are written for the high resolution art and halved when the smaller
    // pictures are in use.
    artScale_ = KXUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;

    middleTopLayer_ = Layer::create();
    rightTopLayer_ = Layer::create();
    leftTopLayer_ = Layer::create();
    KXUtilities::scaleLayerToMiddleTop(middleTopLayer_, designSize_);
    KXUtilities::scaleLayerToRightTop(rightTopLayer_, designSize_);
    KXUtilities::scaleLayerToLeftTop(leftTopLayer_, designSize_);
    addChild(middleTopLayer_, 1);
    addChild(leftTopLayer_, 1);
    addChild(rightTopLayer_, 1);

    if (withSkipAndDone_)
        layOutForLevel();
    else
        layOutForMap();
    return true;
}

// Builds either bar; coins selects the pictures, the stored key, the click handler and the members
// that are filled. If the bar picture is missing it returns null and leaves the label and button
// members untouched.
Sprite* ORB_CommonTopToolBarLayer::buildBar(Node* parent, bool coins) {
    Sprite* bar = Sprite::create("bar.png");
    if (!bar) return nullptr;
    parent->addChild(bar);
    const Size size = bar->getContentSize();
    const float s = artScale_;

    Sprite* icon = Sprite::create(coins ? "dajinbi.png" : "gem1.png");
    float iconRight = 0;
    if (icon) {
        const float w = icon->getContentSize().width;
        // The margin is to the icon's left edge, so half its width is added to reach its centre. A
        // coin 60 wide at full scale sits at 10 + 30 = 40 and ends at 70, where the number starts;
        // without an icon the number starts at 0.
        icon->setPosition((coins ? 10 : 15) * s + w / 2, size.height / 2);
        iconRight = icon->getPositionX() + w / 2;
        bar->addChild(icon);
    }
    if (coins) coinIcon_ = icon;

    const int amount = amounts::owned(coins ? keys::kMyCoins : keys::kMyGems);
    auto* label = KXUtilities::font_gk_number(WVImageLabelSpriteFileType::ImageFile,
                                              WVImageLabelSpriteTextAlignment::Left, 0, 0);
    // Anchored at its left edge, the number grows away from the icon as digits are added.
    label->setAnchorPoint({0, 0.5f});
    label->setText(std::to_string(amount));
    label->setPosition(iconRight, size.height / 2);
    fitCounter(label, int(label->getImageLabelCount()), s);
    bar->addChild(label);
    (coins ? coinsLabel_ : gemsLabel_) = label;

    MenuItemImage*& plus = coins ? addCoinsButton : addGemsButton;
    plus = kit::addButtonInOwnMenu(bar, "jia1.png", "jia2.png", {}, [this, coins](Object*) {
        if (coins)
            clickAddCoins();
        else
            clickAddGems();
    });
    if (plus) plus->setPosition(size.width - 0.6f * plus->getContentSize().width, size.height / 2);
    return bar;
}

void ORB_CommonTopToolBarLayer::layOutForMap() {
    const float W = designSize_.width, H = designSize_.height;
    coinsBar_ = buildBar(middleTopLayer_, true);
    gemsBar_ = buildBar(rightTopLayer_, false);
    if (!coinsBar_ || !gemsBar_) return;
    const Size c = coinsBar_->getContentSize();
    const float y = H - c.height / 2;
    // Both bars use the same picture, so 1.5 widths from the right leaves room for the gems bar.
    // With W 640 and bars 200 wide, coins centre on 340 and end at 440, where the gems bar begins.
    coinsBar_->setPosition(KXUtilities::isIpadShow() ? 0.44f * W : W - 1.5f * c.width, y);
    gemsBar_->setPosition(W - gemsBar_->getContentSize().width / 2, y);
}

void ORB_CommonTopToolBarLayer::layOutForLevel() {
    const float W = designSize_.width, H = designSize_.height;
    coinsBar_ = buildBar(leftTopLayer_, true);
    gemsBar_ = buildBar(middleTopLayer_, false);
    // If either bar is missing, the skip and done buttons are not built either; the other methods
    // check those pointers for null.
    if (!coinsBar_ || !gemsBar_) return;
    const Size c = coinsBar_->getContentSize();
    const float y = H - 130 * artScale_ - c.height / 2;
    // Slightly under half the width, so a bar 200 wide centres on 96 and reaches 4 points past the
    // left edge.
    coinsBar_->setPosition(0.48f * c.width, y);
    gemsBar_->setPosition(KXUtilities::isIpadShow() ? 0.56f * W : 1.5f * c.width, y);

    skipButton = MenuItemImage::create("skip1.png", "skip1.png", [this](Object*) { clickSkipCoins(); });
    doneButton = MenuItemImage::create("done1.png", "done2.png", [this](Object*) { clickNextCoins(); });
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->setAnchorPoint({0, 0});
    if (skipButton) {
        skipButton->setPosition(W - 0.4f * skipButton->getContentSize().width, y);
        menu->addChild(skipButton);
    }
    if (doneButton) {
        // Done takes the same spot as skip and starts hidden, so the two do not show on top of
        // each other.
        doneButton->setPosition(skipButton ? skipButton->getPosition() : Vec2{W, y});
        doneButton->setVisible(false);
        menu->addChild(doneButton);
    }
    rightTopLayer_->addChild(menu);
}

void ORB_CommonTopToolBarLayer::onEnter() {
    Layer::onEnter();
    // Catches up with amounts that changed while the bar was off the stage.
    refreshToolBar();
}

void ORB_CommonTopToolBarLayer::refreshToolBar() {
    for (auto [label, key] : {std::pair{coinsLabel_, keys::kMyCoins}, std::pair{gemsLabel_, keys::kMyGems}}) {
        if (!label) continue;
        const int amount = amounts::owned(key);
        label->setText(std::to_string(amount), 0.3f);
        // The length comes from the new amount itself, so the fit does not depend on what the
        // label holds at this moment.
        fitCounter(label, digitCount(amount), artScale_);
    }
}

void ORB_CommonTopToolBarLayer::showSkipButton(bool show) {
    if (!skipButton) return;
    // Stops a scaling still in progress, so that a quick hide after a show does not leave two
    // actions pulling at the same scale. Hiding works by scaling to 0, and the visible flag is not
    // touched.
    skipButton->stopAllActions();
    skipButton->runAction(scaleTo(0.1f, show ? 1.0f : 0.0f));
}

void ORB_CommonTopToolBarLayer::setAllButtonTouchEnable(bool enable) {
    // The casts give the list a single element type. Buttons the current layout did not build are
    // null and skipped.
    for (MenuItem* item : {static_cast<MenuItem*>(addGemsButton), static_cast<MenuItem*>(addCoinsButton),
                           static_cast<MenuItem*>(skipButton), static_cast<MenuItem*>(doneButton)})
        if (item) item->setEnabled(enable);
}

void ORB_CommonTopToolBarLayer::clickAddCoins() {
    dialog::playPress();
    if (auto* packs = YL_PurchaseCoinsLayer::create(this))
        Director::get()->getRunningScene()->addChild(packs, economy::kPurchaseLayerZ);
    JQAD::showStickee(false, 2);
}

void ORB_CommonTopToolBarLayer::clickAddGems() {
    dialog::playPress();
    if (auto* gems = YL_PurchaseGemsLayer::create(this))
        Director::get()->getRunningScene()->addChild(gems, economy::kPurchaseLayerZ);
    JQAD::showStickee(false, 2);
}

void ORB_CommonTopToolBarLayer::clickSkipCoins() {
    if (delegate_) delegate_->onToolBarClickSkipCoins();
}

void ORB_CommonTopToolBarLayer::clickNextCoins() {
    if (delegate_) delegate_->onToolBarClickNextCoins();
}

// The observer listens for coin changes, so a gem purchase has to refresh the labels directly.
void ORB_CommonTopToolBarLayer::onPurchaseGemsSucceeded() { refreshToolBar(); }
void ORB_CommonTopToolBarLayer::onClosePurchaseGems() { JQAD::showStickee(true, 2); }
void ORB_CommonTopToolBarLayer::onPurchaseCoinsSucceeded() {}
void ORB_CommonTopToolBarLayer::onClosePurchaseCoins() { JQAD::showStickee(true, 2); }
