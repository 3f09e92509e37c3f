// Building the whack game, placing its waves, the taps and the clock.
#include "minigames/games/whack/MiniGameWhackBooLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/whack/MiniGameWhackItem.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;

int MiniGameWhackBooLayer::score = 0;
int spriteTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {
const char* path(const char* name) { return MiniGameUtil::getWhackBooPath(name); }
const whack::Draw kDraw = [] { return sys::lrand48(); };
}  // namespace

Scene* MiniGameWhackBooLayer::scene() {
    Scene* s = Scene::create();
    s->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")), 0);
    MiniGameWhackBooLayer* game = create();
    if (!game) return s;
    s->addChild(game, 4);
    game->bar_ = MiniGameCommomBgLayer::creatUILayer(true, 60);
    s->addChild(game->bar_, 3);
    // Shows the full time before the first counted frame: 2700 frames at 60 a second are 45
    // seconds.
    game->bar_->getScoreAndTimer(45, 0);
    // Needs the parent given by the addChild above. It also replaces the Playing state left by
    // init with CountDown, which holds the clock and the waves until goStart.
    game->initCountDownLayer();
    return s;
}

bool MiniGameWhackBooLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    JQAD::showAD(true);
    setTouchEnabled(true);
    best_ = Store::get()->getInt(keys::kBestFour, 0);
    layoutSize_ = kMiniGameSizeDevice;

    // The score is static and outlives the layer, so a new game has to clear it.
    score = 0;
    frameLimit_ = kFrameLimit;
    frames_ = 0;
    state_ = RunState::Playing;
    seconds_ = 0;
    stage_ = whack::Stage{};

    MiniGameUtil::scaleLayerToMiddleBottom(this, layoutSize_);
    // The scale and layoutSize_ must both be set before initAllCardItem, which places the holes by
    // them.
    a_ = MiniGameUtil::shouldShowHighRetinaImages() ? 1.0f : 0.5f;

    // One slot per hole. initCardInfo draws its index from 0 to 8, so the count here and the 9
    // there go together.
    for (int i = 0; i < 9; ++i) slots_.push_back(whackSelectState::create());
    resetCardTypeInfo();
    initAllCardItem();

    scheduleUpdate();
    // Both timers also run during the countdown and after the end; the functions they call test
    // the state themselves.
    schedule([this](float) { createWhack(); }, "createWhack", kWaveInterval);
    schedule([this](float) { updateTime(); }, "updateTime", 1.0f);
    return true;
}

void MiniGameWhackBooLayer::initCountDownLayer() {
    if (Node* parent = getParent()) parent->addChild(MiniGameCountDownLayer::scene(this), 10);
    state_ = RunState::CountDown;
}

void MiniGameWhackBooLayer::goStart() { state_ = RunState::Playing; }

// A score below 0 is shown as 0 and pays nothing.
void MiniGameWhackBooLayer::ToResult() {
    MiniGameResult::ToResult(std::max(score, 0), best_, keys::kBestFour);
}

void MiniGameWhackBooLayer::initAllCardItem() {
    const float W = layoutSize_.width, H = layoutSize_.height;
    // Centres the grid on the width, with its middle row at 0.4 of the height. At scale 1 on 640 x
    // 960 the columns are at x = 120, 320 and 520 and the rows at y = 569, 384 and 199.
    const float x0 = W / 2 - 200 * a_, y0 = 0.4f * H + 185 * a_;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Sprite* hole = Sprite::create(path("dong2.png"));
            if (!hole) continue;
            hole->setPosition(x0 + float(j) * 200 * a_, y0 - float(i) * 185 * a_);
            addChild(hole);
            const Size hs = hole->getContentSize();
            MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(
                path("coins2.png"), path("coins2.png"), path("coins2.png"), [this](Object* sender) {
                    selectCardItemMenuCallFunc(static_cast<MiniGameWhackItem*>(sender));
                });
            if (!item) continue;
            // Tags run from 1 to 9 row by row: row 1, column 2 gets 6.
            item->setTag(3 * i + j + 1);
            item->setAnchorPoint({0.5f, 0.5f});
            item->setPosition(hs.width * 0.5f, hs.height * 0.25f);
            // Records the resting place, so it must come after setPosition.
            item->setInitPosition(item->getPosition());
            item->setVisible(false);
            items_.push_back(item);
            Menu* menu = Menu::createWithItem(item);
            menu->setPosition(0, 0);
            // The menu lies between the hole and its front picture at order 2, so the front hides
            // the lower part of an item as it rises.
            hole->addChild(menu, 1);
            if (Sprite* front = Sprite::create(path("dong1.png"))) {
                front->setPosition(hs.width * 0.5f, hs.height * 0.5f);
                hole->addChild(front, 2);
            }
        }
    }
}

void MiniGameWhackBooLayer::createWhack() {
    if (state_ != RunState::Playing) return;
    // Emptied first, so that a moment for which the rules give no wave leaves no kinds over from
    // the last one.
    for (whackSelectState* slot : slots_) {
        slot->kind = whack::kNone;
        slot->taken = false;
    }
    const int s = seconds_;
    // The stage is brought up to this second before ruleFor reads it.
    updateCurrentStep(s);
    if (std::optional<whack::Wave> w = whack::ruleFor(stage_, s, kDraw))
        resetCardTypeInfo(w->plain, w->doubles, w->twoTaps, w->clocks, w->bombs);
    for (whackSelectState* slot : slots_) {
        if (slot->kind == whack::kNone || slot->taken) continue;
        slot->taken = true;
        initWhackType(slot->kind);
    }
    for (MiniGameWhackItem* item : items_) {
        // Passes over items that are still out from an earlier wave, so their movement is not
        // started again.
        if (item->kind() == whack::kNone || item->state() != MiniGameWhackItem::State::Down) continue;
        item->setInUse(true);
        item->showPicture(item->kind());
        item->goOut({0, 140 * a_}, s);
    }
}

void MiniGameWhackBooLayer::initWhackType(int kind) {
    std::vector<MiniGameWhackItem*> free;
    // Holes given out earlier in the same wave are already marked in use, so two kinds cannot land
    // in one hole.
    for (MiniGameWhackItem* item : items_)
        if (!item->inUse()) free.push_back(item);
    // With every hole busy the rest of the wave stays down.
    if (free.empty()) return;
    // The list is not empty here, and lrand48 is never negative, so the remainder is a valid
    // index.
    MiniGameWhackItem* item = free[std::size_t(sys::lrand48()) % free.size()];
    item->setInUse(true);
    item->initCardPicType(kind);
}

void MiniGameWhackBooLayer::initCardInfo(MiniGameWhackItem* item) {
    // The loop below draws until it meets a free slot, so without this test it would never end
    // once all are taken.
    bool anyFree = false;
    for (whackSelectState* slot : slots_) anyFree = anyFree || !slot->taken;
    if (!anyFree) return;
    for (;;) {
        whackSelectState* slot = slots_.at(std::size_t(sys::lrand48() % 9));
        if (slot->taken) continue;
        slot->taken = true;
        item->initCardPicType(slot->kind);
        return;
    }
}

void MiniGameWhackBooLayer::restMenu() {
    resetCardTypeInfo();
    initAllCardItem();
}

void MiniGameWhackBooLayer::updaScore() {
    if (!scoreLabel_) return;
    const std::string text = std::to_string(score);
    if (scoreLabel_->getString() != text) scoreLabel_->setString(text);
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(MiniGameWhackItem* item) {
    // Items still up after the clock has run out take no more taps.
    if (state_ != RunState::Playing || !item || item->state() != MiniGameWhackItem::State::Up) return;
    Audio* audio = Audio::get();
    // The first tap on a two-tap item removes the shield and shows the plain picture, but scores
    // nothing and leaves the item up. The kind stays kTwoTap, so the second tap goes on to the
    // switch and is paid.
    if (item->kind() == whack::kTwoTap && item->shield()) {
        item->setShield(false);
        item->showPicture(whack::kPlain);
        audio->playEffect("WhackBoo_baohu.mp3");
        return;
    }
    switch (item->kind()) {
        case whack::kPlain:
        case whack::kTwoTap:
            audio->playEffect("WhackBoo_normal.mp3");
            break;
        case whack::kDouble:
            audio->playEffect("WhackBoo_coin.mp3");
            break;
        case whack::kClock:
            audio->playEffect("WhackBoo_time.mp3");
            // Gives back 300 frames, or 5 seconds. The counter may drop below 0, and the time left
            // then exceeds 45: from frame 100 it goes to -200, and 2900 / 60 shows 48.
            frames_ -= 300;
            break;
        case whack::kBomb:
            audio->playEffect("WhackBoo_boom.mp3");
            // The reverse of the clock: the bomb costs 5 seconds.
            frames_ += 300;
            break;
    }
    item->bSelectedAndFadeOut();
    item->displayScore();
}

void MiniGameWhackBooLayer::update(float) {
    if (state_ != RunState::Playing) return;
    ++frames_;
    // The cut to whole seconds brings this to 0 as soon as fewer than 60 frames remain: frame 2640
    // still gives 1, frame 2641 gives 0.
    const int left = int(double(frameLimit_ - frames_) / 60.0);
    if (bar_) bar_->getScoreAndTimer(left, score);
    // Tests for 0 or less because a bomb can jump past 0: from frame 2500 it leads to 2800, which
    // gives -1.
    if (left <= 0) {
        if (Node* parent = getParent()) parent->addChild(MiniGameGameOver::scene(this), 10);
        // Ends the counting, the waves and the taps, and keeps the game over layer from being
        // added again on the next frame.
        state_ = RunState::Over;
    }
}

void MiniGameWhackBooLayer::updateTime() {
    // Counts the seconds really played. Clocks and bombs shift frames_ but not this, so they do
    // not change which wave comes next.
    if (state_ == RunState::Playing) ++seconds_;
}

void MiniGameWhackBooLayer::updateCurrentStep(int seconds) {
    whack::updateCurrentStep(stage_, seconds, kDraw);
}

void MiniGameWhackBooLayer::resetStepNum() { whack::resetStepNum(stage_); }

void MiniGameWhackBooLayer::resetCardTypeInfo(int c, int d, int t, int k, int b) {
    const whack::Wave wave{c, d, t, k, b};
    // Enters the wave in the stage, the same object that the step and wave rules are given on the
    // next call.
    whack::record(stage_, wave);
    const std::vector<int> kinds = whack::slotKinds(wave);
    // Fills the slots from the front and stops at the shorter of the two lists. Slots beyond the
    // wave keep their old kind, so createWhack clears them beforehand.
    for (std::size_t i = 0; i < kinds.size() && i < slots_.size(); ++i) {
        slots_.at(i)->kind = kinds[i];
        slots_.at(i)->taken = false;
    }
}

void MiniGameWhackBooLayer::resetCardTypeInfo() {
    for (int& t : spriteTypeArry) t = -1;
    for (whackSelectState* slot : slots_) {
        slot->kind = whack::kNone;
        slot->taken = false;
    }
}
