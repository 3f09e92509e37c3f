/*
 * Builds the map and decides on each entry whether the car drives or waits. The Store holds the
 * progress: a passed and an unlocked flag per level, and the number of the level the car last
 * reached. onEnter compares these; a drive runs leg by leg through driveTo and
 * carAutoMoveToTargetCall, stores the new car position and opens the tip screen. Touches reach the
 * same goToLevelScene through selectedLevel, and segmentIndex_ carries the chosen level there as a
 * zero-based index. Positions come from map_tables and are scaled by mapScale_.
 */
#include "frame/map/ORB_SelectLevelScene.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/bonus/WVBonusMenuItem.h"
#include "frame/bonus/WV_BonusLayer.h"
#include "frame/map/MapTables.h"
#include "frame/tip/ORB_SelectLevelTipLayer.h"
#include "frame/title/ORB_StartScene.h"
#include "kit/MenuButton.h"
#include "kit/Screens.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"
#include "shell/JQAD.h"
#include "shell/JQSpread.h"
#include "shell/StoredKeys.h"

using namespace engine;
using namespace map_tables;

namespace {

// Each leg takes this long whatever its length, so the car is faster on long legs. The three legs
// to level 1 take 3.6 seconds, the single leg to level 2 takes 1.2.
constexpr float kSecondsPerMove = 1.2f;
constexpr const char* kLit = "deng1.png";
constexpr const char* kUnlit = "deng2.png";

void playButton() { Audio::get()->playEffect("sub_button.wav", false); }

// Swaps a sprite's picture for another file, keeping everything else.
void showPicture(Sprite* sprite, const char* file) {
    Texture2D* texture = TextureCache::get()->addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    // The new picture may differ in size, so the visible rectangle is reset to the whole texture.
    sprite->setTextureRect({{0, 0}, texture->contentSize()});
    // displayCarwithOutMove reads this name back to learn which way the car faces.
    sprite->setPictureName(file);
}

std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

Scene* ORB_SelectLevelScene::scene() {
    Scene* s = Scene::create();
    ORB_SelectLevelScene* map = create();
    if (!map) return s;
    s->addChild(map, 0);
    s->addChild(map->leftTop_, 0);
    s->addChild(map->colorLayer_, 0);
    s->addChild(map->rightBottom_, 0);
    s->addChild(map->leftBottom_, 0);
    // The scene now holds these layers as children, so the map gives up its own references. They
    // hang beside the map rather than under it, which keeps them free of the map's stretch.
    map->leftTop_ = nullptr;
    map->colorLayer_ = nullptr;
    map->rightBottom_ = nullptr;
    map->leftBottom_ = nullptr;
    map->toolBar_ = ORB_CommonTopToolBarLayer::create(map, false);
    if (map->toolBar_) s->addChild(map->toolBar_, 4);
    return s;
}

// Searches from the top, so gaps do not matter: with levels 1 and 3 passed the result is 3. With
// nothing passed it is 0.
int ORB_SelectLevelScene::getMaxLevelPassed() {
    for (int level = kLevels; level >= 1; --level)
        if (bLevelPassed(level)) return level;
    return 0;
}

// Level 1 needs no stored flag. Numbers outside 1 to kLevels give false before the key table is
// indexed, so callers may ask about the level after the last one.
bool ORB_SelectLevelScene::bLevelUnlocked(int level) {
    if (level == 1) return true;
    if (level < 2 || level > kLevels) return false;
    return Store::get()->getBool(keys::kLevelUnlocked[level], false);
}

bool ORB_SelectLevelScene::bLevelPassed(int level) {
    if (level < 1 || level > kLevels) return false;
    return Store::get()->getBool(keys::kLevelPassed[level], false);
}

int ORB_SelectLevelScene::levelUpPointArrayStartIndex(int segment) { return segmentStart(segment); }

// Turns art units into points of the map sprite: at a scale of 0.5, {166, 59} becomes {83, 29.5}.
Vec2 ORB_SelectLevelScene::pathPoint(int index) const { return levelUpPoints[index] * mapScale_; }

bool ORB_SelectLevelScene::init() {
    if (!KXIAPScene::init()) return false;
    JQAD::showAD(false);
    JQAD::logFlurryEvent("ORB_SelectLevelScene");
    JQAD::showStickee(true, 2);
    setTouchEnabled(true);

    mapScale_ = KXUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    designSize_ = kSizeDevice;
    // Has to be known before initLevels and initArrow run, as both choose by it.
    highestPassed_ = getMaxLevelPassed();

    // These layers get no parent here; the Ref members keep them alive until scene() adds them.
    leftTop_ = Layer::create();
    rightBottom_ = Layer::create();
    leftBottom_ = Layer::create();
    colorLayer_ = LayerColor::create({0, 0, 0, 0});
    KXUtilities::scaleLayerToLeftTop(leftTop_, designSize_);
    KXUtilities::scaleLayerToRightbottom(rightBottom_, designSize_);
    KXUtilities::scaleLayerToLeftbottom(leftBottom_, designSize_);

    map_ = Sprite::create("ditu.png");
    if (!map_) return false;
    const Size win = Director::get()->getWinSize();
    const Size picture = map_->getContentSize();
    setAnchorPoint({0, 0});
    // Width and height are stretched separately, so the picture fills the window whatever its
    // proportions. The stretched width then equals the window's, and the x position below comes to
    // 0.
    setScaleX(win.width / picture.width);
    setScaleY(win.height / picture.height);
    setPosition(win.width - getScaleX() * picture.width, 0);
    map_->setAnchorPoint({0, 0});
    map_->setPosition(0, 0);
    addChild(map_);

    for (const Decoration& d : kDecorations) {
        Sprite* sprite = Sprite::create(d.picture);
        if (!sprite) continue;
        sprite->setAnchorPoint(d.anchor);
        sprite->setPosition(d.position * mapScale_);
        map_->addChild(sprite, 4);
        sprite->runAction(repeatForever(sequence(scaleTo(0.8f, 0.9f), scaleTo(0.8f, 1.0f))));
    }

    initLevels();
    initButton();

    car_ = Sprite::create("C3.png");
    if (!car_) return false;
    car_->setPosition(kCarStart * mapScale_);
    car_->setAnchorPoint(kCarAnchorUpRight);
    map_->addChild(car_, 3);

    if (auto* more = kit::addButtonInOwnMenu(rightBottom_, "ui_btnn_1.png", "ui_btnn_2.png", {},
                                             [this](Object*) { toMore(); })) {
        const Size size = more->getContentSize();
        more->setPosition(designSize_.width - 0.5f * size.width, 0.5f * size.height);
        more->runAction(repeatForever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f),
                                               scaleTo(0.1f, 1.0f), delay(2.0f))));
    }

    initArrow();
    bonusButton_ = addBonusButton(leftBottom_);
    return true;
}

void ORB_SelectLevelScene::initLevels() {
    for (int i = 0; i < kLevels; ++i) {
        const int level = i + 1;
        Sprite* body = Sprite::create(kLit);
        if (!body) continue;
        // The body is transparent and serves as the touch box and the holder of the tag; the
        // number and the lamp are its children.
        body->setOpacity(0);
        body->setAnchorPoint({0.42f, 0.5f});
        body->setPosition(levelItemPositions[i] * mapScale_);
        map_->addChild(body, 2, kMarkerTag + i);
        const Size size = body->getContentSize();
        if (Sprite* number = Sprite::create(numbered("%d.png", level))) {
            number->setPosition(0.5f * size.width, 0.7f * size.height);
            body->addChild(number, 1);
        }
        // A level up to the highest passed one counts as open even without its unlocked flag: with
        // level 3 passed, level 2 is open whatever the Store says of it.
        const bool locked = level >= 2 && level > highestPassed_ && !bLevelUnlocked(level);
        if (Sprite* lamp = Sprite::create(locked ? kUnlit : kLit)) {
            lamp->setPosition(0.5f * size.width, 0.5f * size.height);
            body->addChild(lamp, 0, kLampTag);
        }
        markers_.push_back(body);
        if (locked) lockedMarkers_.push_back(body);
    }
}

// Reads the progress again on each entry and rebuilds lockedMarkers_ from nothing, so no marker is
// listed twice. The loop starts at 2 because level 1 is never locked.
void ORB_SelectLevelScene::refreshlevels() {
    highestPassed_ = getMaxLevelPassed();
    lockedMarkers_.clear();
    for (int level = 2; level <= kLevels; ++level) {
        Sprite* lamp = lampOf(level - 1);
        const bool open = level <= highestPassed_ || bLevelUnlocked(level);
        if (lamp) showPicture(lamp, open ? kLit : kUnlit);
        if (!open) lockedMarkers_.push_back(markers_.at(std::size_t(level - 1)));
    }
}

// The tag belongs to the lamp alone among the marker's children, which is what makes the cast
// valid. The result is null when the lamp's picture could not be loaded.
Sprite* ORB_SelectLevelScene::lampOf(int index) const {
    Sprite* body = markers_.at(std::size_t(index));
    return body ? static_cast<Sprite*>(body->getChildByTag(kLampTag)) : nullptr;
}

void ORB_SelectLevelScene::blinkLamp(int index) {
    Sprite* lamp = lampOf(index);
    if (!lamp) return;
    auto* blinking = Animation::create();
    blinking->addSpriteFrameWithFileName(kLit);
    blinking->addSpriteFrameWithFileName(kUnlit);
    blinking->setDelayPerUnit(0.2f);
    blinking->setRestoreOriginalFrame(false);
    // Clears an earlier blink, so that a repeated call does not run two animations on one lamp.
    lamp->stopAllActions();
    lamp->runAction(repeatForever(animate(blinking)));
}

void ORB_SelectLevelScene::initButton() {
    homeButton_ =
        kit::addButtonInOwnMenu(leftTop_, "home1.png", "home2.png", {}, [this](Object*) { clickHome(); });
    if (!homeButton_) return;
    const Size size = homeButton_->getContentSize();
    // Starts beyond the left edge; onEnter slides the button into the corner after 0.9 seconds.
    homeButton_->setPosition(-size.width, designSize_.height - 0.5f * size.height);
}

void ORB_SelectLevelScene::initArrow() {
    const int carIn = Store::get()->getInt(keys::kLevelIndexCarIn, 0);
    if (carIn <= 0 || highestPassed_ >= kLevels) return;
    int index = highestPassed_ > 0 ? highestPassed_ - 1 : 0;
    // The arrow marks the next level if it is unlocked, otherwise the last one passed. With 2
    // passed, index becomes 2 (level 3) when level 3 is unlocked and stays 1 (level 2) when it is
    // not; with none passed it is 0.
    if (highestPassed_ >= 1 && bLevelUnlocked(highestPassed_ + 1)) index = highestPassed_;
    Sprite* marker = markers_.at(std::size_t(index));
    if (!marker) return;
    const Size size = marker->getContentSize();
    // The point is given in the marker's own space while the arrow will be a child of the map, so
    // it is converted by way of world space.
    const Vec2 at =
        map_->convertToNodeSpace(marker->convertToWorldSpace({0.5f * size.width, 0.7f * size.height}));
    arrow_ = Sprite::create("jiantou.png");
    if (!arrow_) return;
    arrow_->setAnchorPoint({0.5f, 0});
    arrow_->setPosition(at);
    map_->addChild(arrow_, 0);
    // The two moves cancel out, so the arrow bobs without drifting.
    arrow_->runAction(
        repeatForever(sequence(moveBy(0.5f, {0, 40 * sizeScale}), moveBy(0.5f, {0, -40 * sizeScale}))));
}

WVBonusMenuItem* ORB_SelectLevelScene::addBonusButton(Layer* layer) {
    auto* item =
        WVBonusMenuItem::create(KXUtilities::getBonusPath("b1.png"), KXUtilities::getBonusPath("b2.png"),
                                KXUtilities::getBonusPath("b3.png"), [this](Object*) { showBonusLayer(); });
    if (!item) return nullptr;
    const Size size = item->getContentSize();
    item->setPosition(0.5f * size.width, 0.5f * size.height);
    kit::addInOwnMenu(layer, item, 10);
    return item;
}

void ORB_SelectLevelScene::onEnter() {
    KXIAPScene::onEnter();
    if (homeButton_) {
        const Size size = homeButton_->getContentSize();
        homeButton_->runAction(sequence(
            delay(0.9f), moveTo(0.3f, {0.5f * size.width, designSize_.height - 0.5f * size.height})));
    }
    // With nothing stored, highest and carIn are both 0 and the car drives to level 1. With both
    // at 2, it drives to level 3 if that is unlocked, or waits under the bubble if not. With
    // highest 2 and carIn 3, the car has already reached the unpassed level 3 and simply stands
    // there, as it does once all levels are passed.
    const int highest = getMaxLevelPassed();
    refreshlevels();
    const int carIn = Store::get()->getInt(keys::kLevelIndexCarIn, 0);
    if (highest + 1 <= kLevels) {
        if (carIn == 0) {
            targetLevel_ = highest + 1;
            carStartMove();
            return;
        }
        if (carIn == highest) {
            if (bLevelUnlocked(highest + 1)) {
                targetLevel_ = highest + 1;
                carStartMove();
            } else {
                initQiPao(highest + 1);
                displayCarwithOutMove();
            }
            return;
        }
    }
    displayCarwithOutMove();
}

// Picks the picture by the signs of the move and shifts the anchor to suit it; no change in x
// counts as left, and no change in y as down. From {0, 157} to {166, 59} is right and down, hence
// C3.png.
void ORB_SelectLevelScene::faceCar(Vec2 from, Vec2 to) {
    const bool right = to.x > from.x;
    const bool up = to.y > from.y;
    if (!up && !right) {
        showPicture(car_, "C4.png");
    } else if (!up) {
        showPicture(car_, "C3.png");
        car_->setAnchorPoint(kCarAnchorRight);
    } else if (!right) {
        showPicture(car_, "C1.png");
        car_->setAnchorPoint(kCarAnchorUpLeft);
    } else {
        showPicture(car_, "C2.png");
        car_->setAnchorPoint(kCarAnchorUpRight);
    }
}

// Runs one leg; the call at its end either starts the next leg or finishes the drive.
void ORB_SelectLevelScene::driveTo(Vec2 next) {
    faceCar(car_->getPosition(), next);
    car_->runAction(sequence(moveTo(kSecondsPerMove, next), call([this] { carAutoMoveToTargetCall(); })));
}

void ORB_SelectLevelScene::carStartMove() {
    const int L = targetLevel_;
    if (L < 1 || L > kLevels) return;
    segmentIndex_ = L - 1;
    stepCount_ = 0;
    if (L <= 5) blinkLamp(L - 1);
    // For level 3 the segment is 2 and its points start at 4 + 2 = 6, so the car is set on point 6
    // and sent to point 7.
    const int start = levelUpPointArrayStartIndex(segmentIndex_);
    car_->setPosition(pathPoint(start));
    car_->setVisible(true);
    car_->stopAllActions();
    driveTo(pathPoint(start + 1));
    driving_ = true;
}

void ORB_SelectLevelScene::carAutoMoveToTargetCall() {
    ++stepCount_;
    car_->stopAllActions();
    // A segment of n points has n - 1 legs: level 1 has 4 points and ends when stepCount_ is 3.
    // Before that, the next point is one past the step count, so after the first leg the car heads
    // for point 2.
    if (stepCount_ == levelUpPointCounts[segmentIndex_] - 1) {
        driving_ = false;
        Store* store = Store::get();
        // Stored before the scene is replaced, so that the next entry finds the car at this level
        // instead of driving the segment again.
        store->setInt(keys::kLevelIndexCarIn, segmentIndex_ + 1);
        store->flush();
        goToLevelScene();
        return;
    }
    driveTo(pathPoint(levelUpPointArrayStartIndex(segmentIndex_) + stepCount_ + 1));
}

void ORB_SelectLevelScene::goToLevelScene() {
    Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(segmentIndex_ + 1));
}

void ORB_SelectLevelScene::displayCarwithOutMove() {
    const int carIn = Store::get()->getInt(keys::kLevelIndexCarIn, 0);
    // A car that has reached no level stays at the start point given in init.
    if (carIn < 1) return;
    const int P = carIn > kLevels ? kLevels : carIn;
    if (!bLevelPassed(P))
        blinkLamp(P - 1);
    else if (Sprite* lamp = lampOf(P - 1))
        showPicture(lamp, kLit);
    // For level 2 this is 4 + 2 - 1 = 5, the end of its segment. Every segment has at least two
    // points, so last - 1 is in the same segment and the car faces as if it had just arrived.
    const int last = levelUpPointArrayStartIndex(P - 1) + levelUpPointCounts[P - 1] - 1;
    car_->setPosition(pathPoint(last));
    car_->setVisible(true);
    faceCar(pathPoint(last - 1), pathPoint(last));
    car_->setScaleX(1);
    if (std::string("C4.png") == car_->pictureName()) car_->setScaleX(-1);
}

void ORB_SelectLevelScene::ccTouchesBegan(const std::vector<Touch*>& touches) {
    if (driving_) return;
    const Vec2 p = KXUtilities::getLocationByTouchesInNode(touches, map_);
    for (int i = 0; i < kLevels; ++i) {
        Sprite* marker = markers_.at(std::size_t(i));
        if (!marker) continue;
        // Levels are tested in order and the first locked one ends the search: with level 3
        // locked, a touch on level 4 is not looked at.
        if (lockedMarkers_.contains(marker)) return;
        const Rect r = levelTouchRects[i];
        // The touch point is in the map's space, so the table's area is scaled to match: at 0.5,
        // {440, 170, 174, 194} becomes {220, 85, 87, 97}.
        const Rect area{r.origin * mapScale_, {r.size.width * mapScale_, r.size.height * mapScale_}};
        if (marker->getBoundingBox().contains(p) || area.contains(p)) {
            selectedLevel(marker);
            return;
        }
    }
}

void ORB_SelectLevelScene::selectedLevel(Node* marker) {
    segmentIndex_ = marker->getTag() - kMarkerTag;
    // The index counts from 0 and the stored level from 1, so with the car at level 2 indexes 0
    // and 1 open and index 2 does nothing. An unlocked level still waits for the car to reach it.
    if (segmentIndex_ < Store::get()->getInt(keys::kLevelIndexCarIn, 0)) goToLevelScene();
}

void ORB_SelectLevelScene::showBonusLayer() {
    playButton();
    // Added to the running scene and not to this node, whose stretch would distort it.
    if (auto* layer = WV_BonusLayer::create())
        Director::get()->getRunningScene()->addChild(layer, kBonusLayerZ);
}

void ORB_SelectLevelScene::clickHome() {
    playButton();
    GameSharedService::getGameInstance()->resetAll();
    Director::get()->replaceScene(ORB_StartScene::scene());
}

void ORB_SelectLevelScene::toMore() {
    playButton();
    JQSpread::showMoreApp();
}
