/*
 * Lets the player pick one of three boxes and pays out a random amount of coins. create builds the
 * layer and then the boxes; a tap on a box enters OpenBox, which draws the reward and saves it at
 * once. From there the show runs by itself, each step started by the callback at the end of the
 * previous step's actions: openChosenBox, showReward, revealOtherBoxes, and at last the layer's
 * own removal. The steps share reward_ and chosenTag_, which OpenBox sets.
 */
#include "frame/bonus/WV_BonusLayer.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/ImageLabel.h"
#include "kit/PopLayer.h"
#include "kit/Utilities.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

std::string bonusPicture(const char* name) { return KXUtilities::getBonusPath(name); }

// The open box that shows an amount.
const char* openBoxFor(int coins) {
    switch (coins) {
        case 100:
            return "box2.png";
        case 300:
            return "box3.png";
        default:
            return "box4.png";
    }
}

// Expects r from 1 to 100; which box was tapped has no influence. The first bonus is an even
// chance of 100 or 300, the second is a sure 500. From the third on, half the draws give 100,
// thirty in a hundred give 300 and twenty give 500: r = 50 pays 100, 51 and 80 pay 300, 81 pays
// 500.
int rewardFor(int bonusesTaken, int r) {
    if (bonusesTaken == 0) return r > 50 ? 300 : 100;
    if (bonusesTaken == 1) return 500;
    if (r <= 50) return 100;
    return r > 80 ? 500 : 300;
}

}  // namespace

WV_BonusLayer* WV_BonusLayer::create() {
    auto* layer = engine::create<WV_BonusLayer>();
    if (!layer) return nullptr;
    // InitBox reads boxCount_ and hangs the boxes on the boxLayer_ made in init, so both must be
    // in place before it runs.
    layer->boxCount_ = 3;
    layer->InitBox();
    return layer;
}

// The remainder lies in 0 to b, and values below a are thrown away: for 1 to 100 only a 0 is drawn
// again. Needs 0 <= a <= b; with a above b no draw would ever be accepted.
int WV_BonusLayer::createRandomInt(int a, int b) {
    int r;
    do { r = int(sys::arc4random() % std::uint32_t(b + 1)); } while (r < a || r > b);
    return r;
}

void WV_BonusLayer::CountDownAgain() {
    Store* store = Store::get();
    store->setDouble(keys::kBonusPreSaveTime, double(sys::time()));
    store->setInt(keys::kBonusTimes, amounts::add(store->getInt(keys::kBonusTimes, 0), 1));
    store->flush();
    // Posted after the new start and count are stored, because the map's bonus button reads the
    // count from the Store when it hears this.
    NotificationCenter::get()->postNotification(notes::kBonusButtonRefresh);
}

bool WV_BonusLayer::init() {
    JQAD::showAD(false);
    if (!Layer::init()) return false;
    reward_ = 0;
    chosenTag_ = 0;
    artFactor_ = KXUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const float W = kSizeDevice.width, H = kSizeDevice.height;
    const float s = KXUtilities::calculateFitScaleTimes(kSizeDevice);
    const Size win = Director::get()->getWinSize();

    boxLayer_ = Layer::create();
    KXUtilities::scaleLayerToMiddleBottom(boxLayer_, kSizeDevice);
    popLayer_ = KXUI::KXPopLayer::create();
    popLayer_->setIsSelfDismiss(false);
    KXUtilities::scaleLayerToLeftbottom(popLayer_, kSizeDevice);

    auto* dim = LayerColor::create({0, 0, 0, 0}, win.width, win.height / s);
    dim->setPosition(0, 0);
    popLayer_->addChild(dim);
    dim->runAction(fadeTo(0.3f, 150));

    addChild(popLayer_, 0);
    addChild(boxLayer_, 1);

    if (auto* board = Sprite::create(bonusPicture("sbox.png"))) {
        board->setPosition(W * 0.5f, H * 0.76f);
        boxLayer_->addChild(board);
    }
    boxLayer_->setScale(0.3f);
    boxLayer_->runAction(scaleTo(0.3f, 1.0f));
    return true;
}

void WV_BonusLayer::InitBox() {
    const float W = kSizeDevice.width, H = kSizeDevice.height;
    const float s = KXUtilities::calculateFitScaleTimes(kSizeDevice);
    const Size win = Director::get()->getWinSize();
    std::vector<MenuItem*> items;
    for (int i = 0; i < boxCount_; ++i) {
        const std::string closed = bonusPicture("box1.png");
        auto* box =
            MenuItemImage::create(closed, closed, closed, [this](Object* sender) { OpenBox(sender); });
        if (!box) continue;
        // Tags run from 10 upward and are never 0, which lets a chosenTag_ of 0 mean that nothing
        // is chosen yet.
        box->setTag(kFirstBoxTag + i);
        box->setScale(0.6f);
        if (boxCount_ == 1)
            box->setPosition(0.5f * W, 0.3f * H);
        else if (boxCount_ == 2)
            box->setPosition((i == 0 ? 0.3f : 0.7f) * W, 0.3f * H);
        else
            box->setPosition(float(i + 1) * 0.25f * W, 0.3f * H);
        // Boxes ignore taps while they rise; the callback after the slide enables them.
        box->setEnabled(false);
        boxes_.push_back(box);
        items.push_back(box);
    }
    boxMenu_ = Menu::createWithArray(items);
    boxMenu_->setPosition(0, 0);
    boxLayer_->addChild(boxMenu_);

    const float x = win.width * 0.5f - s * W * 0.5f;
    boxLayer_->setPosition(x, -H);
    boxLayer_->runAction(sequence(moveTo(0.5f, {x, 0}), call([this] {
                                      for (auto& box : boxes_) box->setEnabled(true);
                                  })));
}

void WV_BonusLayer::OpenBox(Object* sender) {
    auto* box = static_cast<MenuItemImage*>(sender);
    // Only the first tap counts. A second one would draw another reward and use up another bonus.
    if (chosenTag_ != 0) return;
    chosenTag_ = box->getTag();
    for (auto& b : boxes_) b->setEnabled(false);

    const float W = kSizeDevice.width, H = kSizeDevice.height;
    // A separate sprite flies and opens, while the tapped menu item is hidden but stays in boxes_,
    // where its tag tells it apart from the other two.
    openedBox_ = Sprite::create(bonusPicture("box1.png"));
    if (openedBox_) {
        openedBox_->setPosition(box->getPosition());
        boxLayer_->addChild(openedBox_, 2);
        openedBox_->setScale(0.6f);
        openedBox_->runAction(sequence(spawn(moveTo(0.5f, {W * 0.5f, H * 0.5f}), scaleTo(0.5f, 1.0f)),
                                       delay(0.2f), call([this] { openChosenBox(); })));
    }
    box->setVisible(false);

    Store* store = Store::get();
    // Read before CountDownAgain raises the count, since the odds depend on the bonuses taken so
    // far. reward_ is set well in time for openChosenBox, which runs 0.7 seconds later, after the
    // flight and the pause.
    const int taken = store->getInt(keys::kBonusTimes, 0);
    reward_ = rewardFor(taken, createRandomInt(1, 100));
    // The coins are saved with the count that uses the bonus up, so that a game
    // closed while the box opens cannot lose them; the counters hear of them
    // when the amount is shown.
    store->setInt(keys::kMyCoins, amounts::add(amounts::owned(keys::kMyCoins), reward_));
    CountDownAgain();
}

void WV_BonusLayer::openChosenBox() {
    auto* opening = Animation::create();
    opening->addSpriteFrameWithFileName(bonusPicture("box1.png"));
    opening->addSpriteFrameWithFileName(bonusPicture(openBoxFor(reward_)));
    opening->setDelayPerUnit(0.2f);
    openedBox_->runAction(sequence(animate(opening), call([this] {
                                       // Sets the open box as the sprite's own picture, so that it
                                       // stays open once the animation is over.
                                       openedBox_->setPictureName(bonusPicture(openBoxFor(reward_)));
                                       showReward();
                                   })));
}

void WV_BonusLayer::showReward() {
    const float W = kSizeDevice.width;
    const float f = artFactor_;
    const Size boxSize = openedBox_->getContentSize();

    if (auto* glow = Sprite::create(bonusPicture("guang.png"))) {
        glow->setPosition(boxSize.width * 0.5f, boxSize.height * 0.5f);
        glow->setOpacity(30);
        openedBox_->addChild(glow, -1);
        glow->runAction(repeatForever(rotateBy(2.0f, 360)));
    }

    const Vec2 at = openedBox_->getPosition();
    // The plus sign carries the coin and the digits as children, so one move and one scale bring
    // in the whole amount together.
    Sprite* plus = Sprite::create(bonusPicture("jia.png"));
    if (!plus) return;
    plus->setPosition(at.x - 20 * f, at.y);
    boxLayer_->addChild(plus, 3);
    const Size plusSize = plus->getContentSize();
    float labelHeight = 0;
    if (auto* coin = Sprite::create(bonusPicture("jb.png"))) {
        coin->setAnchorPoint({0, 0.5f});
        coin->setPosition(plusSize.width - 16 * f, plusSize.height * 0.5f);
        plus->addChild(coin);
        auto* amount = WVImageLabelSprite::node();
        for (char d = '0'; d <= '9'; ++d) {
            const std::string digit(1, d);
            // Maps each digit character to its picture, '0' to 0.png and so on up to '9'.
            amount->mapTextWithImageName(digit, bonusPicture((digit + ".png").c_str()));
        }
        amount->setAnchorPoint({0, 0.5f});
        amount->setTextWithSpace(std::to_string(reward_), -8 * f, WVImageLabelSpriteFileType::ImageFile,
                                 WVImageLabelSpriteTextAlignment::Left);
        amount->setPosition(coin->getPositionX() + coin->getContentSize().width - 20 * f,
                            coin->getPositionY());
        plus->addChild(amount);
        if (!amount->characterSprites().empty())
            labelHeight = amount->characterSprites()[0]->getContentSize().height;
    }
    plus->setScale(0);
    // The amount ends above the box: its centre is half a digit's height over the box's top edge.
    const Vec2 to{W * 0.5f - 50 * f, at.y + boxSize.height * 0.5f + labelHeight * 0.5f};
    plus->runAction(sequence(call([] { NotificationCenter::get()->postNotification(notes::kCoinsChanged); }),
                             spawn(moveTo(0.5f, to), scaleTo(0.5f, 1.0f)), delay(0.3f),
                             call([this] { revealOtherBoxes(); })));
}

// Puts the two amounts that were not won into the unchosen boxes, in random order. This is for
// show only and touches no coins. After a 300 the pair is box2 and box4; with swap set, the first
// unchosen box shows box4 and the other box2.
void WV_BonusLayer::revealOtherBoxes() {
    const char* others[2];
    switch (reward_) {
        case 100:
            others[0] = "box3.png", others[1] = "box4.png";
            break;
        case 300:
            others[0] = "box2.png", others[1] = "box4.png";
            break;
        default:
            others[0] = "box2.png", others[1] = "box3.png";
            break;
    }
    const bool swap = sys::lrand48() % 2 != 0;
    int next = swap ? 1 : 0;
    for (auto& box : boxes_) {
        if (box->getTag() == chosenTag_) continue;
        // OpenBox disabled these items, so the disabled picture is the one on display.
        box->setDisabledImage(bonusPicture(others[next]));
        next = 1 - next;
    }
    const float H = kSizeDevice.height;
    boxLayer_->runAction(sequence(delay(2.0f), moveTo(0.5f, {0, H}), call([this] {
                                      // Removal may drop the last reference to the layer while its
                                      // own callback is still running; this one holds it until the
                                      // callback ends.
                                      Ref<Object> keep(this);
                                      removeFromParentAndCleanup(true);
                                  })));
}
