// The heads-up bar at the top of every mini-game: the pause button, the seconds
// left beside a clock, the score and, while a prop is held, the target. The game
// tells it the seconds and the score every frame; the bar draws them in its own
// update and ticks in the last ten seconds.
#pragma once

#include "engine/base/Types.h"
#include "engine/node/Layer.h"

class MiniGameImageLabelSprite;

class MiniGameCommomBgLayer : public engine::Layer {
public:
    // Set up whatever the set-up reports; the game adds it to its scene at z 3.
    static MiniGameCommomBgLayer* creatUILayer(bool showTimer, int seconds);
    static engine::Scene* scene();

    bool init() override;
    void update(float dt) override;

    // Stored now, drawn by the next update.
    void getScoreAndTimer(int seconds, int score);
    // The pause button.
    void Pause(engine::Object* sender);

    bool isPaused() const { return paused_; }
    // The fishing game clears the flag once it has caught up after a pause.
    void setPaused(bool on) { paused_ = on; }
    engine::Layer* getUILayer() const { return uiLayer_; }

    const char* className() const override { return "MiniGameCommomBgLayer"; }

private:
    MiniGameImageLabelSprite* makeDigits(float x, float y, int value);

    engine::Size layoutSize_;
    engine::Layer* uiLayer_ = nullptr;  // a child
    bool showTimer_ = false;
    int lowestSeconds_ = 11;
    MiniGameImageLabelSprite* secondsLabel_ = nullptr;
    int seconds_ = 0;
    MiniGameImageLabelSprite* scoreLabel_ = nullptr;
    int score_ = 0;
    MiniGameImageLabelSprite* targetLabel_ = nullptr;
    bool paused_ = false;
};
