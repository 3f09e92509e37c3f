// The instruction screen between the hub and a game: the game's name in the top
// bar, a picture of how it is played and a start button that puts the game in
// the screen's place.
#pragma once

#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"

class MiniGameReminder : public MiniGameBaseLayer {
public:
    // For the game in play (globle_GameId); the argument is not read.
    static engine::Scene* scene(int unused);
    static MiniGameReminder* create() { return engine::create<MiniGameReminder>(); }
    bool init() override;
    void update(float) override {}

    void initReminderLayer();
    void closeReminder(engine::Object* sender);
    void closeScene();

    int getGameId() const { return gameId_; }

    const char* className() const override { return "MiniGameReminder"; }

private:
    engine::Size designSize_;
    engine::Ref<engine::Layer> topLayer_;  // until the scene takes it
    int gameId_ = 0;
};
