// The daily bonus itself: three closed boxes rise, the child picks one, it flies
// to the middle and opens on 100, 300 or 500 coins, the other two show what they
// held, and the layer leaves.
#pragma once

#include "engine/base/Object.h"
#include "engine/node/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Object;
class Sprite;
}  // namespace engine
namespace KXUI {
class KXPopLayer;
}

class WV_BonusLayer : public engine::Layer {
public:
    static constexpr int kFirstBoxTag = 10;

    static WV_BonusLayer* create();
    bool init() override;

    // Uniform in [a, b], drawn again until it lands there.
    static int createRandomInt(int a, int b);
    // The next wait starts now and one more bonus is counted.
    static void CountDownAgain();

    void OpenBox(engine::Object* box);
    int reward() const { return reward_; }

    const char* className() const override { return "WV_BonusLayer"; }

private:
    void InitBox();
    void openChosenBox();
    void showReward();
    void revealOtherBoxes();

    KXUI::KXPopLayer* popLayer_ = nullptr;
    engine::Layer* boxLayer_ = nullptr;
    engine::Menu* boxMenu_ = nullptr;
    engine::Sprite* openedBox_ = nullptr;
    engine::RefVector<engine::MenuItemImage> boxes_;
    int boxCount_ = 0;
    int reward_ = 0;
    float artFactor_ = 1.0f;
    int chosenTag_ = 0;
};
