// Dealing the memory cards, the two taps of an attempt and the end of the game.
#include "minigames/games/cards/MiniGameCardMemoryLayer.h"

#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/props/MiniGamePurchasePopLayer.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;

// Static so that the cards can change it without a pointer to the layer; init() resets it for each
// new game.
int MiniGameCardMemoryLayer::score = MiniGameCardMemoryLayer::kStartScore;
int cardMemoryPicTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

Scene* MiniGameCardMemoryLayer::scene() {
    Scene* s = Scene::create();
    s->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")), 0);
    MiniGameCardMemoryLayer* game = create();
    if (!game) return s;
    s->addChild(game, 1);
    game->bar_ = MiniGameCommomBgLayer::creatUILayer(false, 0);
    s->addChild(game->bar_, 3);
    // Must follow addChild(), since the countdown is added to the layer's parent. It also replaces
    // the Playing state left by init(), and update() then does nothing until goStart().
    game->initCountDownLayer();
    return s;
}

bool MiniGameCardMemoryLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    JQAD::showAD(true);
    setTouchEnabled(true);
    best_ = Store::get()->getInt(keys::kBestTwo, 0);
    layoutSize_ = kMiniGameSizeDevice;
    expectingFirst_ = true;
    first_ = second_ = nullptr;
    score = kStartScore;
    state_ = RunState::Playing;

    MiniGameUtil::scaleLayerToMiddleBottom(this, layoutSize_);
    s_ = MiniGameUtil::shouldShowHighRetinaImages() ? 1.0f : 0.5f;

    menu_ = Menu::create();
    menu_->setAnchorPoint({0, 0});
    menu_->setPosition(0, 0);
    addChild(menu_, 3);

    // The sixteen entries must exist before resetCardTypeInfo() fills them by index, and they must
    // be filled before initAllCardItem() hands them out.
    for (int i = 0; i < 16; ++i) deal_.push_back(CarTpye::create());
    resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    return true;
}

void MiniGameCardMemoryLayer::initCountDownLayer() {
    if (Node* parent = getParent()) parent->addChild(MiniGameCountDownLayer::scene(this), 10);
    state_ = RunState::CountDown;
}

void MiniGameCardMemoryLayer::ToResult() { MiniGameResult::ToResult(score, best_, keys::kBestTwo); }

void MiniGameCardMemoryLayer::restMenu() {
    if (Node* parent = getParent()) parent->addChild(MiniGamePurchasePopLayer::scene(300, this), 50);
}

void MiniGameCardMemoryLayer::updaScore() {
    if (!scoreLabel_) return;
    const std::string text = std::to_string(score);
    if (scoreLabel_->getString() != text) scoreLabel_->setString(text);
}

// Unset entries hold -1, which matches none of the types 0 to 8 that are drawn.
bool MiniGameCardMemoryLayer::bTypeSelected(int type) const {
    for (int t : cardMemoryPicTypeArry)
        if (t == type) return true;
    return false;
}

bool MiniGameCardMemoryLayer::bPicSelected(picType picture, int n) const {
    if (n < 2) return false;
    for (int i = 0; i < n / 2 * 2 && std::size_t(i) < deal_.size(); i += 2)
        if (deal_.at(std::size_t(i))->pictureId == picture) return true;
    return false;
}

// Picks eight different types out of nine and one of two pictures for each, then writes that
// picture to two neighbouring entries. Type 4, for example, gives id 9 when r is 50 or less and id
// 8 otherwise. As no type comes twice, the eight pairs all differ.
void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    for (int& t : cardMemoryPicTypeArry) t = -1;
    for (CarTpye* e : deal_) {
        e->pictureId = 255;
        e->used = false;
    }
    for (int i = 0; i < 8; ++i) {
        int t = 0;
        // At most seven types are taken when a new one is drawn, so a free one can always be
        // found.
        do t = int(sys::lrand48() % 9);
        while (bTypeSelected(t));
        cardMemoryPicTypeArry[i] = t;
        const int r = int(sys::lrand48() % 100);
        const int id = r <= 50 ? 2 * t + 1 : 2 * t;
        for (std::size_t k : {std::size_t(2 * i), std::size_t(2 * i + 1)}) {
            deal_.at(k)->pictureId = id;
            deal_.at(k)->used = false;
        }
    }
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    const float W = layoutSize_.width, H = layoutSize_.height;
    // Centres the grid across the layout and around 0.4 of its height. With s_ at 1 the columns
    // lie at -187.5, -62.5, 62.5 and 187.5 from the middle, and the rows go down in steps of 165.
    const float x0 = W / 2 - 1.5f * 125 * s_, y0 = 0.4f * H + 1.5f * 165 * s_;
    const std::string back = MiniGameUtil::getCardMemoryPath("p19.png");
    for (int i = 0; i < 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            MiniGameCardItem* card =
                MiniGameCardItem::createCardItem(back, back, back, [this](Object* sender) {
                    selectCardItemMenuCallFunc(static_cast<MiniGameCardItem*>(sender));
                });
            if (!card) continue;
            // Tags run row by row from 1 to 16.
            card->setTag(4 * i + j);
            initCardInfo(card);
            card->setAnchorPoint({0.5f, 0.5f});
            card->setPosition(x0 + float(j - 1) * 125 * s_, y0 - float(i) * 165 * s_);
            menu_->addChild(card);
            cards_.push_back(card);
        }
    }
}

// Deals one random entry not yet given out and marks it used, so sixteen cards receive each entry
// exactly once. With none left the card keeps the id it has.
void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    std::vector<CarTpye*> open;
    for (CarTpye* e : deal_)
        if (!e->used) open.push_back(e);
    if (open.empty()) return;
    CarTpye* e = open[std::size_t(sys::lrand48()) % open.size()];
    e->used = true;
    card->initCardPicType(e->pictureId);
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(MiniGameCardItem* card) {
    using State = MiniGameCardItem::State;
    // A card that is turning or already up is refused, so the same card can't be both halves of an
    // attempt.
    if (!card || card->state() != State::FaceDown) return;
    // The last attempt is cleared only by a later tap, once both cards are down again or stand as
    // a pair. Until then neither branch below applies and the tap is dropped: after a miss, a
    // third card is refused until both cards have finished turning back.
    if (first_ && second_) {
        const bool bothDown = first_->state() == State::FaceDown && second_->state() == State::FaceDown;
        const bool pairUp =
            first_->state() == State::FaceUp && second_->state() == State::FaceUp && first_->isPair(second_);
        if (bothDown || pairUp) {
            first_ = second_ = nullptr;
            expectingFirst_ = true;
        }
    }
    if (expectingFirst_) {
        expectingFirst_ = false;
        first_ = card;
        card->turnFrontWithPreItem(nullptr);
    } else if (!second_) {
        second_ = card;
        // The second card gets the first as partner and compares the two when its own turn ends.
        card->turnFrontWithPreItem(first_);
    }
}

void MiniGameCardMemoryLayer::update(float) {
    if (state_ != RunState::Playing) return;
    int up = 0;
    for (MiniGameCardItem* c : cards_)
        if (c->state() == MiniGameCardItem::State::FaceUp) ++up;
    if (bar_) bar_->getScoreAndTimer(0, score);
    // A miss takes off one point and only one attempt runs at a time, so the score can't step past
    // 0 between frames. Leaving Playing keeps the panel from being added twice.
    if (up == 16 || score == 0) {
        if (Node* parent = getParent()) parent->addChild(MiniGameGameOver::scene(this), 10);
        state_ = RunState::Over;
    }
}
