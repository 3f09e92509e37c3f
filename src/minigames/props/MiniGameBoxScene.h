// The pick-a-box reward: a row of closed boxes. The child opens one; the box
// moves to the middle and opens, and if it is the winning box the held prop is
// won and stored. The done button then leaves.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/ui/MenuItemSprite.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace MINIGAMEUI {
class MiniGamePopLayer;
}
namespace engine {
class Menu;
class Sprite;
}  // namespace engine

class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    enum class Phase { Choosing = 0, Moving = 1, Opening = 2, Shown = 3, Done = 4 };
    static constexpr int kFirstTag = 10;
    // A row holds at most this many boxes; the winner is always one of them.
    static constexpr int kMostBoxes = 3;

    static engine::Scene* scene(int boxes);
    static MiniGameBoxScene* create() { return engine::create<MiniGameBoxScene>(); }
    bool init() override;
    void update(float dt) override;

    void InitBox();
    void OpenBox(engine::MenuItemSprite* box);
    void DoneProcess(engine::Object* sender);

    Phase phase() const { return phase_; }
    int winningTag() const { return winningTag_; }
    bool won() const { return won_; }
    int boxCount() const { return boxCount_; }

    const char* className() const override { return "MiniGameBoxScene"; }

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // children
    engine::Menu* doneMenu_ = nullptr;
    engine::Menu* boxMenu_ = nullptr;
    engine::Sprite* chosen_ = nullptr;
    int winningTag_ = kFirstTag;
    bool won_ = false;
    engine::Sprite* bar_ = nullptr;
    Phase phase_ = Phase::Choosing;
    int frames_ = 0;
    engine::Size barSize_;
    engine::RefVector<engine::MenuItemSprite> boxes_;
    int boxCount_ = 0;
};
