// What the games that play against a clock after a count-down share: their
// scene on the shared backdrop, and the frame count that runs their clock.
#pragma once

#include "engine/node/Layer.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameUtil.h"

// "gamebg.png" at -2, the heads-up bar with its clock at 3, the game at 0, and
// the game's count-down over them. The game names this a friend, for its bar.
template <class Game>
engine::Scene* timedGameScene(int seconds) {
    engine::Scene* s = engine::Scene::create();
    s->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")), -2);
    Game* game = Game::create();
    if (!game) return s;
    game->bar_ = MiniGameCommomBgLayer::creatUILayer(true, seconds);
    s->addChild(game->bar_, 3);
    s->addChild(game, 0);
    game->initCountDownLayer();
    return s;
}

// One played frame: counts it, tells the bar the whole seconds left and the
// score, and on the frame the limit is reached adds the game-over panel to the
// game's scene. True on that frame, when the game stops playing.
inline bool countGameFrame(int& frames, int frameLimit, int score, MiniGameCommomBgLayer* bar,
                           engine::Node* game, MiniGameGameOverDelegate* delegate) {
    ++frames;
    if (bar) bar->getScoreAndTimer(int(double(frameLimit - frames) / 60.0), score);
    if (frames != frameLimit) return false;
    if (engine::Node* parent = game->getParent()) parent->addChild(MiniGameGameOver::scene(delegate), 10);
    return true;
}
