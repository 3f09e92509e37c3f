// The card memory game: sixteen cards face down in a 4 x 4 grid, eight pairs.
// Two taps turn two cards up; a pair stays up, two different pictures turn back
// and cost a point. The score starts at 60; the game ends when every card is up
// or the score has fallen to 0.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"
#include "minigames/games/cards/MiniGameCardItem.h"
#include "minigames/props/MiniGamePurchaseFinishedDelegate.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class MiniGameCommomBgLayer;

// One entry of the deal.
class CarTpye : public engine::Object {
public:
    static CarTpye* create() { return engine::create<CarTpye>(); }
    bool init() { return true; }
    int pictureId = 255;  // 255: none
    bool used = false;    // already given to a card
};

using picType = int;

// The picture types of the eight pairs of the current deal; -1 unset.
extern int cardMemoryPicTypeArry[8];

class MiniGameCardMemoryLayer : public MiniGameBaseLayer,
                                public MiniGamePurchaseFinishedDelegate,
                                public MiniGameCountDownFinishedDelegate,
                                public MiniGameGameOverDelegate {
public:
    enum class RunState { CountDown = -1, Playing = 0, Over = 1 };
    static constexpr int kStartScore = 60;

    // The score of the game in play; the cards take a point off for each miss.
    static int score;

    static engine::Scene* scene();
    static MiniGameCardMemoryLayer* create() { return engine::create<MiniGameCardMemoryLayer>(); }
    bool init() override;
    void update(float dt) override;

    void purchaseFinished(engine::Node*) override {}
    void goStart() override { state_ = RunState::Playing; }
    void ToResult() override;

    void initCountDownLayer();
    void restMenu();
    void updaScore();
    bool bTypeSelected(int type) const;
    bool bPicSelected(picType picture, int n) const;
    void resetCardTypeInfo();
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card);
    void selectCardItemMenuCallFunc(MiniGameCardItem* card);

    RunState state() const { return state_; }
    int bestScore() const { return best_; }
    const engine::RefVector<MiniGameCardItem>& cards() const { return cards_; }

    const char* className() const override { return "MiniGameCardMemoryLayer"; }

private:
    float s_ = 0.5f;  // art scale
    engine::RefVector<CarTpye> deal_;
    engine::Label* scoreLabel_ = nullptr;
    engine::Size layoutSize_;
    bool expectingFirst_ = true;
    MiniGameCardItem* first_ = nullptr;  // the cards of the current attempt
    MiniGameCardItem* second_ = nullptr;
    engine::Menu* menu_ = nullptr;  // a child
    RunState state_ = RunState::Playing;
    engine::RefVector<MiniGameCardItem> cards_;
    int best_ = 0;
    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene owns it
};
