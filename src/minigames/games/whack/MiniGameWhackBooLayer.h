// The whack game: nine holes in a 3 x 3 grid; every 1.2 seconds a wave of up to
// four coins, clocks and bombs rises out of free holes, and the player taps
// them while they are up, for 45 seconds. The wave rules decide what a wave
// holds; this layer places it and keeps the clock.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameStartOverlays.h"
#include "minigames/games/whack/MiniGameWhackItem.h"
#include "minigames/games/whack/WhackWaves.h"

namespace engine {
class Label;
}
class MiniGameCommomBgLayer;

// One hole slot of the wave being built.
class whackSelectState : public engine::Object {
public:
    static whackSelectState* create() { return engine::create<whackSelectState>(); }
    bool init() { return true; }
    int kind = whack::kNone;
    bool taken = false;
};

class MiniGameWhackBooLayer : public MiniGameBaseLayer,
                              public MiniGameCountDownFinishedDelegate,
                              public MiniGameGameOverDelegate {
public:
    enum class RunState { CountDown = -1, Playing = 0, Over = 1 };
    static constexpr int kFrameLimit = 2700;
    static constexpr float kWaveInterval = 1.2f;

    // The score of the game in play; the items add to it when tapped.
    static int score;

    static engine::Scene* scene();
    static MiniGameWhackBooLayer* create() { return engine::create<MiniGameWhackBooLayer>(); }
    bool init() override;
    void update(float dt) override;

    void goStart() override;
    void ToResult() override;

    void initCountDownLayer();
    void createWhack();
    void updateTime();
    void initAllCardItem();
    void initWhackType(int kind);
    void selectCardItemMenuCallFunc(MiniGameWhackItem* item);
    void initCardInfo(MiniGameWhackItem* item);
    void restMenu();
    void updaScore();

    // The wave rules over this game's stage, drawing from the C library.
    void updateCurrentStep(int seconds);
    void resetStepNum();
    void resetCardTypeInfo(int c, int d, int t, int k, int b);
    void resetCardTypeInfo();

    RunState state() const { return state_; }
    int bestScore() const { return best_; }
    int frameCounter() const { return frames_; }
    int secondsPlayed() const { return seconds_; }
    const whack::Stage& stage() const { return stage_; }
    const engine::RefVector<MiniGameWhackItem>& items() const { return items_; }

    const char* className() const override { return "MiniGameWhackBooLayer"; }

private:
    float a_ = 0.5f;  // art scale
    engine::RefVector<whackSelectState> slots_;
    engine::Label* scoreLabel_ = nullptr;
    engine::Size layoutSize_;
    int best_ = 0;
    int frameLimit_ = kFrameLimit;
    int frames_ = 0;
    RunState state_ = RunState::Playing;
    int seconds_ = 0;
    engine::RefVector<MiniGameWhackItem> items_;
    whack::Stage stage_;
    MiniGameCommomBgLayer* bar_ = nullptr;  // the scene owns it
};

// The global list that the wave reset clears.
extern int spriteTypeArry[8];
