// The game-wide state object and its two resets.
#include "shell/GameSharedService.h"

// Made on the first call and never deleted, so the pointer stays good until the program ends.
GameSharedService* GameSharedService::getGameInstance() {
    static GameSharedService* instance = new GameSharedService();
    return instance;
}

// Passing false spares partCounters, and the rest of the part's state is cleared either way.
void GameSharedService::clearPart(bool counters) {
    partMark = -100;
    partFlags.fill(false);
    partTexts.fill("");
    partSwitches.fill(false);
    if (counters) partCounters.fill(-10);
    for (auto& object : partObjects) object.reset();
    partValue1 = 0;
    partMarks.fill(false);
    partValue2 = 0;
}

void GameSharedService::resetPart() { clearPart(true); }

// Clears the part's state as well but keeps partCounters, which only resetPart sets back to -10.
void GameSharedService::resetAll() {
    gameFlag1 = false;
    partMark = -100;
    gameValue1 = 0;
    gameValue2 = 0;
    gameValue3 = 0;
    newBornToolItems.clear();
    clearPart(false);
    gameFlag2 = false;
}

// An index outside the array gives null, the same as an empty slot.
engine::Node* GameSharedService::getFigerWithIndex(int index) const {
    if (index < 0 || index >= int(fingerNodes.size())) return nullptr;
    return fingerNodes[index].get();
}

// An index outside the array is ignored, and a null node empties the slot.
void GameSharedService::setFirgerWithinDex(int index, engine::Node* node) {
    if (index < 0 || index >= int(fingerNodes.size())) return;
    fingerNodes[index] = node;
}
