// The template start scene: a pulsing play button in the lower right corner
// that opens the mini-game hub, and one picture in the middle to drag around.
#pragma once

#include "engine/base/Types.h"
#include "kit/SceneBase.h"

namespace engine {
class Scene;
}

class HelloWorld : public KXIAPScene {
public:
    static engine::Scene* scene();
    bool init() override;
    void playMiniGamesCallback();
    void clickDrawButton() {}
    void onEnter() override { engine::Layer::onEnter(); }
    const char* className() const override { return "HelloWorld"; }

private:
    engine::Size window_;
};
