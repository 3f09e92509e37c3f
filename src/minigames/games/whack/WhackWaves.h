// What each wave of the whack game holds: the stage that follows the seconds
// played, the stage's allowance of special items, and the draws that size a
// wave and pick its kinds. Pure rules over a small state and a source of
// draws, so that the game layer only places what they decide.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace whack {

// Item kinds (whackType).
enum Kind : int { kPlain = 0, kDouble = 1, kTwoTap = 2, kClock = 3, kBomb = 4, kNone = 255 };

// The numbers of plain coins, double coins, two-tap coins, clocks and bombs of
// one wave. A count may be negative in one rule; such a wave is recorded but
// brings nothing out.
struct Wave {
    int plain = 0, doubles = 0, twoTaps = 0, clocks = 0, bombs = 0;
    bool operator==(const Wave&) const = default;
};

// The stage bookkeeping of one game.
struct Stage {
    int confirmed = 1, prepared = 1;  // stage marks
    int waves = 0;                    // waves of the current stage, this one included
    int doubleQuota = -1, twoTapQuota = -1, clockQuota = -1, bombQuota = -1;  // -1: none
    int doubles = 0, twoTaps = 0, clocks = 0, bombs = 0;                      // put into waves

    // What remains of each allowance; below 0 for a kind with none.
    int D() const { return doubleQuota - doubles; }
    int T() const { return twoTapQuota - twoTaps; }
    int C() const { return clockQuota - clocks; }
    int B() const { return bombQuota - bombs; }
};

// One draw of the C library's generator: uniform in [0, 2^31).
using Draw = std::function<long()>;

// The stage (1 to 6) whose range holds these seconds played; 0 outside them.
int stageOf(int seconds);
// Wave counter 0, no quotas, nothing counted.
void resetStepNum(Stage& stage);
// The bookkeeping at the start of a wave: the first wave in a stage's range sets
// the stage up (drawing its quotas), the second arms the next stage.
void updateCurrentStep(Stage& stage, int seconds, const Draw& draw);

// The six stage rules; nothing for an empty wave.
std::optional<Wave> init10To20Info(const Stage& stage, const Draw& draw);
std::optional<Wave> init20To30Info(const Stage& stage, const Draw& draw);
std::optional<Wave> init30To40Info(const Stage& stage, const Draw& draw);
std::optional<Wave> init40To50Info(const Stage& stage, const Draw& draw);
std::optional<Wave> init50To60Info(const Stage& stage, const Draw& draw);
std::optional<Wave> init60To70Info(const Stage& stage, const Draw& draw);
// The rule of the stage whose range holds the seconds (stage 6's outside them).
std::optional<Wave> ruleFor(const Stage& stage, int seconds, const Draw& draw);

// Counts the wave's special items into the stage.
void record(Stage& stage, const Wave& wave);
// The kinds the wave gives the hole slots 0, 1, 2, ... in order; none when a
// count is negative.
std::vector<int> slotKinds(const Wave& wave);

}  // namespace whack
