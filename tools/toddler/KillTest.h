// The kill test: players killed at random moments around payments, tool
// purchases and mini-game payouts, and the save opened after each.
#pragma once

namespace toddler {

// Kills `kills` players; 0 when every save opened whole and kept what was paid for.
int killTest(long seed, int kills);

}  // namespace toddler
