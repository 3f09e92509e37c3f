// The whack game's wave rules, stage by stage.
#include "minigames/games/whack/WhackWaves.h"

namespace whack {
namespace {

// Decides what a wave holds from the seconds played and what is left of the stage's allowances.
// For each wave updateCurrentStep has to run first, as it sets the quotas and the wave count that
// the rules read; ruleFor then draws a Wave without touching the Stage, record charges its special
// items, and slotKinds unfolds it into hole slots. All chance comes through Draw, and many draws
// are taken only on some branches, so reordering conditions changes the results of a given
// sequence of draws. Counts in W run plain, double, two-tap, clock, bomb.
constexpr Wave W(int c, int d, int t, int k, int b) { return {c, d, t, k, b}; }
constexpr Wave kOnePlain = W(1, 0, 0, 0, 0), kOneDouble = W(0, 1, 0, 0, 0), kOneTwoTap = W(0, 0, 1, 0, 0);

// Gives 0 to 999, so a test such as r <= 649 holds for 650 values in 1000.
int thousand(const Draw& draw) { return int(draw() % 1000); }
int hundred(const Draw& draw) { return int(draw() % 100); }

// Stage 2's two-item rule, which stage 3 shares.
Wave twoItems(const Stage& s, const Draw& draw) {
    const bool d = s.D() > 0, t = s.T() > 0;
    if (d && t) return hundred(draw) <= 49 ? W(1, 1, 0, 0, 0) : W(1, 0, 1, 0, 0);
    if (d) return W(1, 1, 0, 0, 0);
    if (t) return W(1, 0, 1, 0, 0);
    return W(2, 0, 0, 0, 0);
}

// Stage 2's one-item rule with its draw already taken, which stage 3 shares.
Wave oneItem(const Stage& s, int p) {
    const bool d = s.D() > 0, t = s.T() > 0;
    if (d && t) return p <= 32 ? kOneDouble : p <= 65 ? kOneTwoTap : kOnePlain;
    // The test on s.doubles forces the stage's first double: p = 80 gives a double while none has
    // been recorded, and a plain coin afterwards.
    if (d) return p <= 49 || s.doubles == 0 ? kOneDouble : kOnePlain;
    if (t) return p <= 49 || s.twoTaps == 0 ? kOneTwoTap : kOnePlain;
    return kOnePlain;
}

// Stage 3's three- and four-item rule: n items, of which plain coins fill up.
std::optional<Wave> stage3Many(const Stage& s, int n, const Draw& draw) {
    // The draw is taken only while a clock is left. With n = 4 a clock wave is three plain coins
    // and the clock.
    if (s.C() > 0 && hundred(draw) <= 49) return W(n - 1, 0, 0, 1, 0);
    if (s.D() <= 0 && s.T() <= 0) return W(n, 0, 0, 0, 0);
    const int hD = s.D() / 2, hT = s.T() / 2;
    // With quotas of at most 5 doubles and 3 two-taps, the halves add up to 3 only for 4 or 5
    // doubles and 2 or 3 two-taps left; that wave is empty.
    if (hD + hT == 3) return std::nullopt;
    const int p = hundred(draw);
    if (p <= 39 && hD >= 1 && hD <= 2) return W(n - hD, hD, 0, 0, 0);
    if (p <= 79 && hT == 1) return W(n - 1, 0, 1, 0, 0);
    // Reached also when p chose a kind whose half was 0. With n = 3, D = 4, T = 1 and p = 50, hT
    // is 0, so the wave is one of each coin.
    if (s.D() > 0 && s.T() > 0) return W(n - 2, 1, 1, 0, 0);
    return W(n, 0, 0, 0, 0);
}

// One row of a table of p bands: the first band whose upper bound holds p.
struct Band {
    int upTo;
    Wave wave;
};
// Bands must stand in ascending order, and a band's share is the gap to the bound before it:
// bounds 39, 59, 79, 99 give 40, 20, 20 and 20 in 100. A band that repeats the bound before it is
// not reached and only fills up a row.
template <std::size_t N>
Wave pick(const Band (&bands)[N], int p) {
    for (const Band& b : bands)
        if (p <= b.upTo) return b.wave;
    return bands[N - 1].wave;
}

}  // namespace

int stageOf(int seconds) {
    if (seconds >= 1 && seconds <= 5) return 1;
    // Ten seconds to a stage from second 6: 6 to 15 is stage 2, and 27 gives 2 + 21 / 10 = 4.
    // Second 55 is the last of stage 6.
    if (seconds >= 6 && seconds <= 55) return 2 + (seconds - 6) / 10;
    return 0;
}

void resetStepNum(Stage& s) {
    s.waves = 0;
    // A quota of -1 with a count of 0 leaves -1, so the rules' "> 0" tests treat the kind as used
    // up.
    s.doubleQuota = s.twoTapQuota = s.clockQuota = s.bombQuota = -1;
    s.doubles = s.twoTaps = s.clocks = s.bombs = 0;
}

void updateCurrentStep(Stage& s, int seconds, const Draw& draw) {
    const int stage = stageOf(seconds);
    if (stage == 0) return;
    // Both marks must equal the stage for its setup. In stage 1 the first wave moves prepared to 2
    // and the second moves confirmed to 2, after which the first wave of stage 2 passes this test.
    // Later waves of a stage only write the same confirmed value again.
    if (s.confirmed == stage && s.prepared == stage) {
        s.prepared = stage + 1;
        // Must come before the switch, which fills in only the quotas that the stage uses and
        // leaves the others at -1.
        resetStepNum(s);
        switch (stage) {
            case 1:
                s.doubleQuota = 3 + int(draw() % 3);
                break;
            case 2:
                s.doubleQuota = 3 + int(draw() % 3);
                s.twoTapQuota = 1 + int(draw() % 3);
                break;
            case 3:
                s.doubleQuota = 3 + int(draw() % 3);
                s.twoTapQuota = 1 + int(draw() % 3);
                s.clockQuota = 1;
                break;
            case 4:
                s.bombQuota = 1 + int(draw() % 3);
                break;
            case 5:
                s.bombQuota = 2 + int(draw() % 3);
                s.clockQuota = 1;
                // May be 0, in which case stage 5 takes its tables without two-tap coins from the
                // start.
                s.twoTapQuota = int(draw() % 4);
                break;
            case 6:
                s.bombQuota = 3 + int(draw() % 2);
                break;
        }
    } else if (s.prepared == stage + 1) {
        s.confirmed = stage + 1;
    }
    // Counted after the reset, so a stage's first wave is number 1.
    ++s.waves;
}

std::optional<Wave> init10To20Info(const Stage& s, const Draw& draw) {
    const int r = thousand(draw);
    if (r <= 649) {
        if (s.D() > 0 && hundred(draw) <= 49) return kOneDouble;
        return kOnePlain;
    }
    if (s.D() <= 0) return W(2, 0, 0, 0, 0);
    if (hundred(draw) <= 49) return W(1, 1, 0, 0, 0);
    // A single double left cannot fill a wave of two, so this falls back to plain coins and spares
    // the third draw.
    if (s.D() == 1) return W(2, 0, 0, 0, 0);
    return hundred(draw) <= 29 ? W(0, 2, 0, 0, 0) : W(2, 0, 0, 0, 0);
}

std::optional<Wave> init20To30Info(const Stage& s, const Draw& draw) {
    const int r = thousand(draw);
    if (r <= 350) {
        if (s.D() <= 0 && s.T() <= 0) return W(3, 0, 0, 0, 0);
        const int left = 6 - s.waves;
        // Spreads what is left over the waves to come. At wave 2 with 5 doubles left, 4 * 5 / 10 =
        // 2 doubles go in. From wave 6 on, left is 0 or less, and the range tests below reject the
        // share.
        const int a = left * s.D() / 10, e = left * s.T() / 10;
        // At wave 1 with 5 doubles and 3 two-taps left, the shares are 2 and 1, and the wave is
        // empty.
        if (a + e == 3) return std::nullopt;
        const int p = hundred(draw);
        if (p <= 39 && a >= 1 && a <= 2) return W(3 - a, a, 0, 0, 0);
        if (p <= 79 && e >= 1 && e <= 2) return W(3 - e, 0, e, 0, 0);
        if (s.D() > 0 && s.T() > 0) return W(1, 1, 1, 0, 0);
        return W(3, 0, 0, 0, 0);
    }
    if (r <= 683) return twoItems(s, draw);
    return oneItem(s, hundred(draw));
}

std::optional<Wave> init30To40Info(const Stage& s, const Draw& draw) {
    const int r = thousand(draw);
    if (r <= 52) return stage3Many(s, 4, draw);
    if (r <= 262) return stage3Many(s, 3, draw);
    if (r <= 630) {
        if (s.C() > 0 && hundred(draw) <= 49) return W(1, 0, 0, 1, 0);
        return twoItems(s, draw);
    }
    // One draw serves both choices. While a clock is left, oneItem receives only 50 to 99; once it
    // is spent, the full range.
    const int p = hundred(draw);
    if (p <= 49 && s.C() > 0) return W(0, 0, 0, 1, 0);
    return oneItem(s, p);
}

std::optional<Wave> init40To50Info(const Stage& s, const Draw& draw) {
    const int r = thousand(draw);
    // Stage 4 sets a quota for bombs alone, so double and two-tap coins are handed out below
    // without asking D() or T().
    const bool bomb = s.B() > 0;
    if (r <= 52) {
        const int p = hundred(draw);
        // With p from 80 to 99 even a stage with bombs left goes on to the plain table, where such
        // a p always lands in the last band.
        if (bomb && p <= 79)
            return p <= 29 ? W(3, 0, 0, 0, 1) : p <= 59 ? W(2, 1, 0, 0, 1) : W(1, 1, 1, 0, 1);
        static constexpr Band plain[] = {
            {39, W(2, 1, 1, 0, 0)}, {59, W(3, 0, 1, 0, 0)}, {79, W(3, 1, 0, 0, 0)}, {99, W(0, 3, 1, 0, 0)}};
        return pick(plain, p);
    }
    if (r <= 157) {
        const int p = hundred(draw);
        if (bomb) {
            if (hundred(draw) <= 49) return W(2, 0, 0, 0, 1);
            if (p <= 59) return W(1, 1, 0, 0, 1);
            if (p <= 79) return W(0, 1, 1, 0, 1);
        }
        static constexpr Band plain[] = {
            {29, W(1, 1, 1, 0, 0)}, {49, W(2, 0, 1, 0, 0)}, {69, W(2, 1, 0, 0, 0)}, {99, W(0, 2, 1, 0, 0)}};
        return pick(plain, p);
    }
    if (r <= 631) {
        const int p = hundred(draw);
        if (bomb) {
            if (hundred(draw) <= 49) return W(1, 0, 0, 0, 1);
            if (p <= 59) return W(0, 1, 0, 0, 1);
            if (p <= 79) return W(0, 0, 1, 0, 1);
        }
        static constexpr Band plain[] = {
            {32, W(0, 1, 1, 0, 0)}, {65, W(1, 0, 1, 0, 0)}, {99, W(1, 1, 0, 0, 0)}};
        return pick(plain, p);
    }
    const int p = hundred(draw);
    if (p <= 49 && bomb) return W(0, 0, 0, 0, 1);
    return p <= 32 ? kOnePlain : p <= 65 ? kOneTwoTap : kOneDouble;
}

std::optional<Wave> init50To60Info(const Stage& s, const Draw& draw) {
    const int r = thousand(draw);
    const int p = hundred(draw);
    // The shares are 436, 384, 154 and 26 in 1000.
    const int band = r <= 435 ? 0 : r <= 819 ? 1 : r <= 973 ? 2 : 3;  // four, three, two, one items
    const bool b = s.B() > 0, c = s.C() > 0;
    if (p <= 49 && (b || c)) {
        static constexpr Wave special[4][3] = {
            {W(2, 0, 0, 1, 1), W(3, 0, 0, 0, 1), W(3, 0, 0, 1, 0)},
            {W(1, 0, 0, 1, 1), W(2, 0, 0, 0, 1), W(2, 0, 0, 1, 0)},
            {W(0, 0, 0, 1, 1), W(1, 0, 0, 0, 1), W(1, 0, 0, 1, 0)},
            {W(0, 0, 0, 0, 1), W(0, 0, 0, 0, 1), W(0, 0, 0, 1, 0)},
        };
        // The columns are both left, bomb only, clock only. In the one-item row there is no room
        // for both, so the bomb goes first.
        return special[band][b && c ? 0 : b ? 1 : 2];
    }
    const int t = s.T();
    if (t <= 0) {
        static constexpr Band four[] = {
            {39, W(3, 1, 0, 0, 0)}, {79, W(2, 2, 0, 0, 0)}, {89, W(1, 3, 0, 0, 0)}, {99, W(4, 0, 0, 0, 0)}};
        static constexpr Band three[] = {
            {39, W(2, 1, 0, 0, 0)}, {89, W(1, 2, 0, 0, 0)}, {99, W(3, 0, 0, 0, 0)}};
        static constexpr Band two[] = {{39, W(1, 1, 0, 0, 0)}, {99, W(0, 2, 0, 0, 0)}};
        static constexpr Band one[] = {{59, kOneDouble}, {79, kOnePlain}, {99, kOneDouble}};
        switch (band) {
            case 0:
                return pick(four, p);
            case 1:
                return pick(three, p);
            case 2:
                return pick(two, p);
            default:
                return pick(one, p);
        }
    }
    switch (band) {
        case 0:
            // The quota keeps t at 3 or less, so 4 - t, and 3 - t in the next case, cannot go
            // below 0.
            return p <= 39 ? W(2, 1, 1, 0, 0) : p <= 79 ? W(4 - t, 0, t, 0, 0) : W(3, 0, 1, 0, 0);
        case 1:
            return p <= 59 ? W(1, 1, 1, 0, 0) : p <= 79 ? W(3 - t, 0, t, 0, 0) : W(2, 0, 1, 0, 0);
        case 2:
            return p <= 59 ? W(1, 0, 1, 0, 0) : W(0, 1, 1, 0, 0);
        default:
            return p <= 69 ? kOneTwoTap : kOnePlain;
    }
}

std::optional<Wave> init60To70Info(const Stage& s, const Draw& draw) {
    const int r = thousand(draw);
    const int p = hundred(draw);
    const int band = r <= 567 ? 0 : r <= 794 ? 1 : r <= 930 ? 2 : 3;
    static constexpr Band withBomb[4][4] = {
        {{49, W(3, 0, 0, 0, 1)}, {79, W(2, 1, 0, 0, 1)}, {89, W(1, 1, 2, 0, 0)}, {99, W(4, 0, 0, 0, 0)}},
        {{49, W(2, 0, 0, 0, 1)}, {79, W(1, 1, 0, 0, 1)}, {89, W(0, 1, 2, 0, 0)}, {99, W(3, 0, 0, 0, 0)}},
        {{49, W(1, 0, 0, 0, 1)}, {69, W(0, 1, 0, 0, 1)}, {99, W(1, 1, 0, 0, 0)}, {99, W(1, 1, 0, 0, 0)}},
        {{49, W(0, 0, 0, 0, 1)}, {69, W(-1, 1, 0, 0, 1)}, {99, kOneTwoTap}, {99, kOneTwoTap}},
    };
    static constexpr Band noBomb[4][4] = {
        {{49, W(1, 2, 1, 0, 0)}, {79, W(2, 1, 1, 0, 0)}, {89, W(1, 1, 2, 0, 0)}, {99, W(4, 0, 0, 0, 0)}},
        {{39, W(0, 2, 1, 0, 0)}, {69, W(1, 1, 1, 0, 0)}, {89, W(0, 1, 2, 0, 0)}, {99, W(3, 0, 0, 0, 0)}},
        {{42, W(1, 0, 1, 0, 0)}, {65, W(0, 1, 1, 0, 0)}, {99, W(1, 1, 0, 0, 0)}, {99, W(1, 1, 0, 0, 0)}},
        {{42, kOnePlain}, {65, kOneDouble}, {99, kOneTwoTap}, {99, kOneTwoTap}},
    };
    // Only bombs have a quota in stage 6, so B() alone chooses the table; the other kinds follow
    // from p.
    return pick(s.B() > 0 ? withBomb[band] : noBomb[band], p);
}

std::optional<Wave> ruleFor(const Stage& s, int seconds, const Draw& draw) {
    switch (stageOf(seconds)) {
        case 1:
            return init10To20Info(s, draw);
        case 2:
            return init20To30Info(s, draw);
        case 3:
            return init30To40Info(s, draw);
        case 4:
            return init40To50Info(s, draw);
        case 5:
            return init50To60Info(s, draw);
        default:
            return init60To70Info(s, draw);
    }
}

void record(Stage& s, const Wave& w) {
    // Plain coins have no allowance and are not counted. Without this call the quotas would not
    // shrink, since the rules take the Stage as const.
    s.doubles += w.doubles;
    s.twoTaps += w.twoTaps;
    s.clocks += w.clocks;
    s.bombs += w.bombs;
}

std::vector<int> slotKinds(const Wave& w) {
    std::vector<int> kinds;
    const int counts[] = {w.plain, w.doubles, w.twoTaps, w.clocks, w.bombs};
    // Checked for all counts before anything is inserted, because a negative count cast to size_t
    // would ask for a huge insert.
    for (int n : counts)
        if (n < 0) return kinds;
    // Kinds come out in ascending order: two plain, one double and one bomb give 0, 0, 1, 4.
    for (int kind = kPlain; kind <= kBomb; ++kind) kinds.insert(kinds.end(), std::size_t(counts[kind]), kind);
    return kinds;
}

}  // namespace whack
