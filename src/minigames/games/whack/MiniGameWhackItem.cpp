// The rise, the wait, the sink and the hit of a whack item.
#include "minigames/games/whack/MiniGameWhackItem.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/whack/MiniGameWhackBooLayer.h"
#include "minigames/games/whack/WhackWaves.h"

using namespace engine;

// Carries one whack item through its states with chained engine actions, each chain ending in a
// callback that sets the next state. goOut raises the item, and unless a hit stops the chain it
// sinks by itself through goIn and is freed in goInCallBack. A hit runs two effects side by side,
// the item's own fade and the score pop-up; popUpDone_ and hitDone_ tell which have ended, and the
// later one calls reset. The kind must be set before goOut and the hit methods, since they read
// kind_ to choose timing, effect and points.
const char* const MiniGameWhackItem::picName[5] = {"coins1.png", "coinsx2.png", "coins2.png", "time.png",
                                                   "bomb.png"};

namespace {
const char* path(const std::string& name) { return MiniGameUtil::getWhackBooPath(name.c_str()); }
}  // namespace

bool MiniGameWhackItem::init(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Callback cb) {
    if (!MenuItemImage::init(normal, selected, disabled, std::move(cb))) return false;
    initSprite();
    return true;
}

void MiniGameWhackItem::initSprite() {
    state_ = State::Down;
    kind_ = whack::kNone;
    shield_ = true;
    inUse_ = false;
    // Both flags start as done, so a hit that starts only one of the two effects still reaches
    // reset when that one ends.
    popUpDone_ = hitDone_ = true;
}

void MiniGameWhackItem::initCardPicType(int kind) {
    shield_ = true;
    kind_ = kind;
}

void MiniGameWhackItem::showPicture(int kind) {
    // Kinds index picName directly, so kNone (255) must be turned away here; the pictures then
    // stay as they were.
    if (kind < 0 || kind > 4) return;
    setNormalImage(path(picName[kind]));
    setSelectedImage(path(picName[kind]));
}

float MiniGameWhackItem::dynamicValue(float v) {
    // Only the tablet and a wide phone window show the large art.
    return MiniGameUtil::isIpad() || MiniGameUtil::shouldShowHighRetinaImages() ? v : v / 2;
}

void MiniGameWhackItem::goOut(Vec2 delta, int seconds) {
    setVisible(true);
    state_ = State::Moving;
    // A plain coin at 15 seconds takes 0.3 to rise, waits 2.0 and sinks in 0.3; from second 21 on,
    // the wait is 1.5, as it is for clocks and bombs at any time.
    const bool quick = seconds > 20 || kind_ == whack::kClock || kind_ == whack::kBomb;
    runAction(sequence(spawn(scaleTo(0.3f, 1.0f), moveBy(0.3f, delta)), call([this] { goOutCallBack(); }),
                       delay(quick ? 1.5f : 2.0f), call([this] { goOutCallBackEnd(); })));
}

// The sink is a relative move and goInCallBack does not restore home_, so the delta given to goOut
// has to be the exact opposite of this one for the item to end where it began.
void MiniGameWhackItem::goOutCallBackEnd() { goIn({0, dynamicValue(-140)}); }

void MiniGameWhackItem::goIn(Vec2 delta) {
    state_ = State::Moving;
    runAction(sequence(spawn(scaleTo(0.3f, 0.0f), moveBy(0.3f, delta)), call([this] { goInCallBack(); })));
}

void MiniGameWhackItem::goInCallBack() {
    state_ = State::Down;
    kind_ = whack::kNone;
    inUse_ = false;
    setVisible(false);
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    if (kind_ == whack::kBomb) {
        displayBoomAction();
        return;
    }
    state_ = State::Moving;
    // Drops the pending wait and sink of goOut; otherwise goIn would start in the middle of the
    // fade.
    stopAllActions();
    hitDone_ = false;
    runAction(sequence(scaleTo(0.1f, 1.4f), scaleTo(0.1f, 1.0f), fadeOut(0.1f),
                       call([this] { bSelectedAndFadeOutCallBack(); })));
}

void MiniGameWhackItem::displayBoomAction() {
    state_ = State::Moving;
    stopAllActions();
    setNormalImage(path("boom.png"));
    setSelectedImage(path("boom.png"));
    hitDone_ = false;
    // Starts from nothing, so the boom picture bursts out of the hole instead of replacing the
    // bomb at full size.
    setScale(0);
    runAction(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.0f), fadeOut(0.1f),
                       call([this] { bSelectedAndFadeOutCallBack(); })));
}

void MiniGameWhackItem::displayScore() {
    if (kind_ < 0 || kind_ > 4) return;
    const int points = kPoints[kind_];
    const Size size = getContentSize();
    // The pop-up is a child of the item, which is why reset, which hides the item, has to wait for
    // it: the hit lasts 0.3 seconds, the pop-up 0.9.
    Node* popup = Node::create();
    popup->setPosition(0, 0);
    addChild(popup);
    char text[16];
    if (kind_ <= whack::kTwoTap) {
        MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
        label->mapDigits(path("h_"));
        label->setPosition(size.width * 0.5f, size.height * 0.8f);
        std::snprintf(text, sizeof text, "%d", points);
        label->setTextWithSpace(text, 0, MiniGameImageLabelSpriteFileType::ImageFile,
                                MiniGameImageLabelSpriteTextAlignment::Center);
        popup->addChild(label);
    } else {
        if (Sprite* clock = Sprite::create(MiniGameUtil::getUICommonPath("clock.png"))) {
            clock->setScale(0.8f);
            clock->setPosition((size.width - clock->getContentSize().width) / 2, size.height * 0.8f);
            popup->addChild(clock);
        }
        MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
        label->mapDigits(path(""));
        label->mapTextWithImageName("+", path("jia.png"));
        label->mapTextWithImageName("-", path("jian.png"));
        label->mapTextWithImageName("s", path("s.png"));
        // The 5 is written out here, while the score takes its value from kPoints, so a change to
        // either needs the other changed too.
        std::snprintf(text, sizeof text, kind_ == whack::kClock ? "+%ds" : "-%ds", 5);
        label->setTextWithSpace(text, 0, MiniGameImageLabelSpriteFileType::ImageFile,
                                MiniGameImageLabelSpriteTextAlignment::Left);
        float signHalf = 0;
        // This sprite is made only to measure the sign's height; it is not added to any node.
        if (Sprite* sign = Sprite::create(path("jia.png"))) signHalf = sign->getContentSize().height / 2;
        label->setPosition(size.width * 0.45f, size.height * 0.8f - signHalf);
        popup->addChild(label);
    }
    popup->runAction(sequence(moveBy(0.3f, {0, dynamicValue(70)}), delay(0.5f), fadeOut(0.1f),
                              call([this](Node* n) { displayScoreEndCallBack(n); })));
    popUpDone_ = false;
    MiniGameWhackBooLayer::score += points;
}

void MiniGameWhackItem::bSelectedAndFadeOutCallBack() {
    hitDone_ = true;
    if (popUpDone_) reset();
}

void MiniGameWhackItem::displayScoreEndCallBack(Node* popup) {
    popUpDone_ = true;
    if (hitDone_) reset();
    popup->removeFromParentAndCleanup(true);
}

void MiniGameWhackItem::reset() {
    state_ = State::Down;
    // A hit can stop the item partway through its rise, so it is put straight back at home_
    // instead of moving by a delta. The opacity must return as well, because both hit effects fade
    // it out.
    setPosition(home_);
    setOpacity(255);
    kind_ = whack::kNone;
    inUse_ = false;
    setVisible(false);
}
