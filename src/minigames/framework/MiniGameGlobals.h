// The game in play, carried from the hub through a game to its result, and the
// tables that every game reads by its hub id.
#pragma once

// Hub ids: 1 ladder jump, 2 tilt jumper, 3 bird fly, 4 breakout; -1 until a
// cell of the hub has been tapped.
extern int globle_GameId;
// The target score of the game in play.
extern int targetScore;
// Gems paid by the last game, until the hub has counted them in.
extern int getCoin;
// Target scores, by game id - 1.
extern int target[8];
// Above this score a game pays the full gems, by game id - 1.
extern const float kMiniGameFullCoinScore[8];

// The full-pay score of a game id, or 0 for an id outside the table.
float miniGameFullCoinScore(int gameId);
