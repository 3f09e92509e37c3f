// The result of a mini-game: the rule that turns a score into gems and keeps the
// best score, written once for every game, and the panel that shows score, best
// and gems and, on Quit, banks the gems and returns to a fresh hub.
#pragma once

#include "engine/node/Layer.h"

namespace MINIGAMEUI {
class MiniGamePopLayer;
}
namespace engine {
class Sprite;
}
class MiniGameImageLabelSprite;

class MiniGameResult : public engine::Layer {
public:
    // Quit and Restart answer only once the panel has run this many frames.
    static constexpr int kQuitFrames = 30;

    // The result step of every game: a score above the best becomes the best
    // (stored under bestKey and flushed), the score is paid in gems for the game
    // in play, and the result panel is added to the running scene at z 10.
    static void ToResult(int score, int& best, const char* bestKey);
    // Gems for a score of the game in play: the full pay above its full-pay
    // score, else in proportion, truncated; 0 for a negative score or a game
    // outside the table.
    static int gemsForScore(int score);

    static engine::Scene* scene(int score, int gems, int best);
    static MiniGameResult* create() { return engine::create<MiniGameResult>(); }
    bool init() override;
    void update(float dt) override;

    void initResultLayer();
    void initGameOver();
    void Quit(engine::Object* sender);
    void Restart(engine::Object* sender);
    // Adds the gems to the player's total, once.
    void upLoadData();

    int getScore() const { return score_; }
    int getGems() const { return gems_; }
    int getBest() const { return best_; }

    const char* className() const override { return "MiniGameResult"; }

private:
    bool ready() const { return counter_ > kQuitFrames; }

    engine::Sprite* gameOver_ = nullptr;
    int gameId_ = 0;
    int score_ = 0, gems_ = 0, best_ = 0;
    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // a child
    MiniGameImageLabelSprite* scoreLabel_ = nullptr;
    MiniGameImageLabelSprite* gemsLabel_ = nullptr;
    MiniGameImageLabelSprite* bestLabel_ = nullptr;
    bool quitEnabled_ = false;
    int counter_ = 0;
    bool banked_ = false;
    bool leaving_ = false;
};
