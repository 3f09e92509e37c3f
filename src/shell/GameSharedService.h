// The game-wide state that outlives screens: the music switch, the offer wall's
// last answer, the level just finished and the hand-over slots that the two
// resets clear. Nothing here is stored; progress lives in the key-value store.
#pragma once

#include <array>
#include <atomic>
#include <string>

#include "engine/base/Object.h"
#include "engine/node/Node.h"

class GameSharedService : public engine::Object {
public:
    // Made on first use, on the rendering thread, and never freed.
    static GameSharedService* getGameInstance();

    // When a finished game returns to the level map.
    void resetPart();
    // When the player goes home or replays from the show screen.
    void resetAll();

    // Index 0 to 4; null or nothing for any other.
    engine::Node* getFigerWithIndex(int index) const;
    void setFirgerWithinDex(int index, engine::Node* node);

    // The offer wall's answer, written from the Java side's thread. The texts go
    // first and the arrival flag last, stored with release order: a reader that
    // loads it with acquire order and sees true finds the texts complete.
    std::atomic<bool> rewardResponseArrived{false};
    std::atomic<bool> rewardAvailable{false};
    std::string rewardIconUrl;
    std::string rewardText;
    std::string rewardOpenArg3;
    std::string rewardOpenArg1;
    std::string rewardOpenArg2;

    bool gameFlag1 = false;
    bool musicOn = true;
    int lastPassedLevel = 0;
    std::array<bool, 3> partFlags{};
    int fixedValue1 = 0;
    std::array<std::string, 3> partTexts;
    std::array<bool, 2> partSwitches{};
    int partMark = -100;
    int fixedMark = -100;
    int fixedValue2 = 0;
    std::array<int, 3> partCounters{-10, -10, -10};
    int gameValue1 = 0;
    std::array<engine::Ref<engine::Object>, 2> partObjects;
    std::array<engine::Ref<engine::Node>, 5> fingerNodes;
    int partValue1 = 0;
    int partValue2 = 0;
    std::array<bool, 16> partMarks{};
    // The new-born level's tool-book entries.
    engine::RefVector<engine::Object> newBornToolItems;
    int gameValue2 = 0;
    int gameValue3 = 0;
    std::array<engine::Ref<engine::Object>, 2> fixedObjects;
    bool ultrasoundVisited = false;
    bool gameFlag2 = false;
    int fixedValue3 = 0;

private:
    GameSharedService() = default;
    // What both resets clear, the part counters only when asked.
    void clearPart(bool counters);
};
