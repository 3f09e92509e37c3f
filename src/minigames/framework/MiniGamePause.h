// The pause scene that the heads-up bar pushes over a game: resume, restart the
// same game, or quit to the hub.
#pragma once

#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"

class MiniGamePause : public MiniGameBaseLayer {
public:
    static engine::Scene* scene();
    static MiniGamePause* create() { return engine::create<MiniGamePause>(); }
    bool init() override;
    void update(float) override {}

    void closePause(engine::Object* sender);
    void closePage();
    void Quit(engine::Object* sender);
    void Restart(engine::Object* sender);

    const char* className() const override { return "MiniGamePause"; }

private:
    engine::Size layoutSize_;
    engine::Ref<engine::Layer> barLayer_;  // until the scene takes it
    int gameId_ = 0;
    bool leaving_ = false;
};
