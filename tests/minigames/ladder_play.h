// A player for the ladder jump: it waits out the count-down and presses the
// one-step or two-step button by its picture, reading the stair for bombs, on
// any fixture that offers the harness as h().
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameTest.h"
#include "minigames/games/ladder/LadderProp.h"
#include "minigames/games/ladder/MiniGameJumpLadderScene.h"

namespace mgtest {

using Ladder = MiniGameJumpLadderScene;

inline std::string lj(const std::string& name) { return "MiniGames/JumpLadder/" + name; }

template <class Base>
class LadderPlay : public Base {
public:
    // Steps through the count-down to the first playing frame.
    void countDown(Ladder* game) {
        for (int i = 0; i < 300 && game->state() == Ladder::RunState::NotStarted; ++i) this->h().step(1);
        ASSERT_EQ(game->state(), Ladder::RunState::Playing);
    }
    // Presses a button and waits for the landing.
    void hop(int n) {
        ASSERT_TRUE(this->h().tapPicture(lj(n == 1 ? "anniu3.png" : "anniu1.png")));
        this->h().step(12);
    }
    // Whether the cloud k ahead of the child carries the bomb, as the screen shows it.
    bool bombAhead(Ladder* game, int k) {
        LadderProp* p = game->clouds().at(std::size_t(game->childIndex() + k));
        return p && p->item() && p->item()->pictureName() == lj("zd.png");
    }
    // The scripted player: two steps unless the cloud two ahead is a bomb.
    int safeHop(Ladder* game) {
        const int n = bombAhead(game, 2) ? 1 : 2;
        hop(n);
        return n;
    }
};

}  // namespace mgtest
