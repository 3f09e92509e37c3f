// The game in play and the per-game tables.
#include "minigames/framework/MiniGameGlobals.h"

int globle_GameId = -1;
int targetScore = 0;
int getCoin = 0;
int target[8] = {40, 50, 80, 5500, 10000, 1300, 70, 80};
const float kMiniGameFullCoinScore[8] = {120, 20000, 2500, 100, 20000, 2500, 80, 100};

float miniGameFullCoinScore(int gameId) {
    if (gameId < 1 || gameId > 8) return 0;
    return kMiniGameFullCoinScore[gameId - 1];
}
