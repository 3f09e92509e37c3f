// The game-wide state object: creation values, what each reset clears, the
// finger slots, and the offer-wall answers that Java writes into it.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "FakeJava.h"
#include "engine/node/Node.h"
#include "shell/GameSharedService.h"
#include "shell/PubShareService.h"

namespace {

using State = GameSharedService;

// One row per hand-over field: is it at its creation value, is it at the value
// that dirty() gave it, and which resets clear it.
struct Field {
    const char* name;
    // Two tests are needed because "not at creation" is weaker than "untouched": a reset that
    // changed a field it should keep to some third value is caught only by the dirty one.
    std::function<bool(const State&)> atCreation;
    std::function<bool(const State&)> dirty;
    // The two flags are reached through member pointers in the reset test, which lets one loop
    // check both resets.
    bool clearedByPart;
    bool clearedByAll;
};

// Objects for the reference-holding fields. They stand at namespace level so that makeDirty and
// the lambdas of the table can both reach them, and they are null until the reset test creates
// them.
engine::Object* kept[4];

// Gives each field of the table a value other than its creation value; otherwise a reset that did
// nothing would look like one that cleared it. That is why musicOn, which starts as true, becomes
// false. The values here and the dirty tests in fields() have to change together.
void makeDirty(State& s) {
    s.gameFlag1 = true;
    s.musicOn = false;
    s.lastPassedLevel = 5;
    s.partFlags = {true, true, true};
    s.fixedValue1 = 7;
    s.partTexts = {"a", "b", "c"};
    s.partSwitches = {true, true};
    s.partMark = 3;
    s.fixedMark = 4;
    s.fixedValue2 = 8;
    s.partCounters = {1, 2, 3};
    s.gameValue1 = 9;
    s.partObjects = {kept[0], kept[1]};
    s.partValue1 = 10;
    s.partValue2 = 11;
    s.partMarks.fill(true);
    // makeDirty runs once before each reset, and resetPart keeps this list. Without the clear the
    // second run would leave two items, where the table expects one.
    s.newBornToolItems.clear();
    s.newBornToolItems.push_back(kept[2]);
    s.gameValue2 = 12;
    s.gameValue3 = 13;
    // The same object fills both slots, so it is held twice and both references have to be given
    // up later.
    s.fixedObjects = {kept[3], kept[3]};
    s.ultrasoundVisited = true;
    s.gameFlag2 = true;
    s.fixedValue3 = 14;
}

// Works on any range with comparable elements and answers true for an empty one.
bool all(const auto& values, const auto& v) {
    for (const auto& x : values)
        if (x != v) return false;
    return true;
}

const std::vector<Field>& fields() {
    // Fields in neither reset, such as musicOn, lastPassedLevel and the fixed ones, outlive both.
    // Those cleared by resetPart are also cleared by resetAll, with one exception: partCounters
    // goes back to -10 in resetPart but is kept by resetAll. So resetAll is not simply resetPart
    // and more.
    static const std::vector<Field> rows = {
        {"gameFlag1", [](const State& s) { return !s.gameFlag1; }, [](const State& s) { return s.gameFlag1; },
         false, true},
        {"musicOn", [](const State& s) { return s.musicOn; }, [](const State& s) { return !s.musicOn; },
         false, false},
        {"lastPassedLevel", [](const State& s) { return s.lastPassedLevel == 0; },
         [](const State& s) { return s.lastPassedLevel == 5; }, false, false},
        {"partFlags", [](const State& s) { return all(s.partFlags, false); },
         [](const State& s) { return all(s.partFlags, true); }, true, true},
        {"fixedValue1", [](const State& s) { return s.fixedValue1 == 0; },
         [](const State& s) { return s.fixedValue1 == 7; }, false, false},
        {"partTexts", [](const State& s) { return all(s.partTexts, std::string()); },
         [](const State& s) { return s.partTexts[2] == "c"; }, true, true},
        {"partSwitches", [](const State& s) { return all(s.partSwitches, false); },
         [](const State& s) { return all(s.partSwitches, true); }, true, true},
        {"partMark", [](const State& s) { return s.partMark == -100; },
         [](const State& s) { return s.partMark == 3; }, true, true},
        {"fixedMark", [](const State& s) { return s.fixedMark == -100; },
         [](const State& s) { return s.fixedMark == 4; }, false, false},
        {"fixedValue2", [](const State& s) { return s.fixedValue2 == 0; },
         [](const State& s) { return s.fixedValue2 == 8; }, false, false},
        {"partCounters", [](const State& s) { return all(s.partCounters, -10); },
         [](const State& s) { return s.partCounters[2] == 3; }, true, false},
        {"gameValue1", [](const State& s) { return s.gameValue1 == 0; },
         [](const State& s) { return s.gameValue1 == 9; }, false, true},
        {"partObjects", [](const State& s) { return !s.partObjects[0] && !s.partObjects[1]; },
         [](const State& s) { return s.partObjects[1].get() == kept[1]; }, true, true},
        {"partValue1", [](const State& s) { return s.partValue1 == 0; },
         [](const State& s) { return s.partValue1 == 10; }, true, true},
        {"partValue2", [](const State& s) { return s.partValue2 == 0; },
         [](const State& s) { return s.partValue2 == 11; }, true, true},
        {"partMarks", [](const State& s) { return all(s.partMarks, false); },
         [](const State& s) { return all(s.partMarks, true); }, true, true},
        {"newBornToolItems", [](const State& s) { return s.newBornToolItems.empty(); },
         [](const State& s) { return s.newBornToolItems.size() == 1; }, false, true},
        {"gameValue2", [](const State& s) { return s.gameValue2 == 0; },
         [](const State& s) { return s.gameValue2 == 12; }, false, true},
        {"gameValue3", [](const State& s) { return s.gameValue3 == 0; },
         [](const State& s) { return s.gameValue3 == 13; }, false, true},
        {"fixedObjects", [](const State& s) { return !s.fixedObjects[0] && !s.fixedObjects[1]; },
         [](const State& s) { return s.fixedObjects[0].get() == kept[3]; }, false, false},
        {"ultrasoundVisited", [](const State& s) { return !s.ultrasoundVisited; },
         [](const State& s) { return s.ultrasoundVisited; }, false, false},
        {"gameFlag2", [](const State& s) { return !s.gameFlag2; }, [](const State& s) { return s.gameFlag2; },
         false, true},
        {"fixedValue3", [](const State& s) { return s.fixedValue3 == 0; },
         [](const State& s) { return s.fixedValue3 == 14; }, false, false},
    };
    return rows;
}

}  // namespace

// First in this file: under a plain run of the program it sees the object as made.
TEST(GameState, StartsWithItsCreationValues) {
    State* s = State::getGameInstance();
    // There is one object for the whole process, so whatever a test leaves in it is seen by the
    // tests after it.
    EXPECT_EQ(s, State::getGameInstance());
    for (const Field& f : fields()) EXPECT_TRUE(f.atCreation(*s)) << f.name;
    EXPECT_FALSE(s->rewardResponseArrived.load());
    EXPECT_FALSE(s->rewardAvailable.load());
    // The joined text is empty only if all five parts are.
    EXPECT_EQ(s->rewardIconUrl + s->rewardText + s->rewardOpenArg1 + s->rewardOpenArg2 + s->rewardOpenArg3,
              "");
    // The valid finger slots are 0 to 4; the finger test below tries the indices on either side.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s->getFigerWithIndex(i), nullptr);
}

TEST(GameState, EachResetClearsItsFieldsAndNoOthers) {
    // A new object starts with one reference, which belongs to this test until the release at the
    // end.
    for (auto*& o : kept) o = new engine::Object();
    State* s = State::getGameInstance();
    struct Reset {
        const char* name;
        // Pointers to a member function and to a data member: the reset to run and the column of
        // the table that says what it clears.
        void (State::*run)();
        bool Field::*clears;
    };
    for (Reset r : {Reset{"resetPart", &State::resetPart, &Field::clearedByPart},
                    Reset{"resetAll", &State::resetAll, &Field::clearedByAll}}) {
        makeDirty(*s);
        // The offer texts are not in the table, so they are checked by hand: both resets have to
        // leave them.
        s->rewardText = "offer";
        (s->*r.run)();
        for (const Field& f : fields()) {
            // Reads as f.*(r.clears), since the dot binds tighter than the member pointer
            // operator.
            if (f.*r.clears)
                EXPECT_TRUE(f.atCreation(*s)) << r.name << " should clear " << f.name;
            else
                EXPECT_TRUE(f.dirty(*s)) << r.name << " should keep " << f.name;
        }
        EXPECT_EQ(s->rewardText, "offer") << r.name;
    }
    // Released objects are let go exactly once: only our own reference is left.
    s->fixedObjects = {};
    s->newBornToolItems.clear();
    for (auto* o : kept) {
        // A count above 1 means that a field still holds the object, and one below that a
        // reference was given back twice.
        EXPECT_EQ(o->referenceCount(), 1u);
        o->release();
    }
    // No reset brings the music setting back, so it is restored by hand for the tests that share
    // the object.
    s->musicOn = true;
}

TEST(GameState, FingerSlotsHoldOneReferenceEach) {
    State* s = State::getGameInstance();
    engine::Ref<engine::Node> node = engine::Node::create();
    engine::Ref<engine::Node> other = engine::Node::create();
    // Measured, not assumed, because the local Ref already holds the node.
    unsigned before = node->referenceCount();
    s->setFirgerWithinDex(2, node);
    // Storing the same node again must not count it twice, hence before + 1 and not before + 2.
    s->setFirgerWithinDex(2, node);
    EXPECT_EQ(node->referenceCount(), before + 1);
    EXPECT_EQ(s->getFigerWithIndex(2), node.get());
    s->setFirgerWithinDex(2, other);
    // Replacing the node gives back the slot's reference to the old one.
    EXPECT_EQ(node->referenceCount(), before);
    EXPECT_EQ(s->getFigerWithIndex(2), other.get());
    for (int bad : {-1, 5}) {
        s->setFirgerWithinDex(bad, node);
        EXPECT_EQ(s->getFigerWithIndex(bad), nullptr);
    }
    // An index outside the slots is ignored altogether: nothing is stored, and no reference is
    // taken that could never be given back.
    EXPECT_EQ(node->referenceCount(), before);
    s->resetAll();
    s->resetPart();
    EXPECT_EQ(s->getFigerWithIndex(2), other.get()) << "resets leave the fingers alone";
    // Null empties the slot. Without it the shared object would keep the node alive after the
    // test.
    s->setFirgerWithinDex(2, nullptr);
}

TEST(GameState, OfferWallAnswersLandInTheirFields) {
    // Not installed, since the entry points are called here as Java would call them, with the
    // environment handed in.
    offscreen::FakeJava java;
    JNIEnv* env = java.env();
    State* s = State::getGameInstance();
    Java_org_littlenursery_game_PubShareService_didReceiveRewardResponse(
        env, nullptr, 0, java.newString("icon"), java.newString("text"), java.newString("s3"),
        java.newString("s4"), java.newString("s5"));
    EXPECT_TRUE(s->rewardResponseArrived.load());
    EXPECT_TRUE(s->rewardAvailable.load());
    EXPECT_EQ(s->rewardIconUrl, "icon");
    EXPECT_EQ(s->rewardText, "text");
    EXPECT_EQ(s->rewardOpenArg1, "s3");
    // The last two texts are crossed: the fourth string goes to rewardOpenArg3 and the fifth to
    // rewardOpenArg2. Distinct texts are used so that a swap shows.
    EXPECT_EQ(s->rewardOpenArg3, "s4");
    EXPECT_EQ(s->rewardOpenArg2, "s5");
    EXPECT_EQ(java.openStringChars(), 0);

    // A null string from Java reads as "".
    Java_org_littlenursery_game_PubShareService_didReceiveRewardResponse(env, nullptr, 0, nullptr, nullptr,
                                                                         nullptr, nullptr, nullptr);
    EXPECT_EQ(s->rewardIconUrl + s->rewardOpenArg2, "");

    s->rewardResponseArrived = false;
    Java_org_littlenursery_game_PubShareService_didFailToReceiveRewardResponse(env, nullptr);
    // A failure counts as an answer too, so a waiting reader is let go; rewardAvailable alone
    // tells the outcomes apart. It was still true from the answers above, so the false below shows
    // that the failure cleared it.
    EXPECT_TRUE(s->rewardResponseArrived.load());
    EXPECT_FALSE(s->rewardAvailable.load());
    EXPECT_EQ(java.jniFaults(), 0);

    Java_org_littlenursery_game_PubShareService_changeTotalMoney(env, nullptr, 50);
    Java_org_littlenursery_game_PubShareService_pictureDidSave(env, nullptr, 1);
    EXPECT_TRUE(java.calls().empty());
}

// The answer comes on a Java thread; a reader that sees the flag sees the texts.
TEST(GameState, OfferWallAnswerIsPublishedWhole) {
    offscreen::FakeJava java;
    State* s = State::getGameInstance();
    // The flag and the text are left over from earlier tests and must be cleared before the thread
    // starts, or the wait would end at once on old data.
    s->rewardResponseArrived = false;
    s->rewardText.clear();
    jstring texts[5];
    for (auto& t : texts) t = java.newString("complete");
    std::thread javaThread([&] {
        Java_org_littlenursery_game_PubShareService_didReceiveRewardResponse(
            java.env(), nullptr, 0, texts[0], texts[1], texts[2], texts[3], texts[4]);
    });
    while (!s->rewardResponseArrived.load(std::memory_order_acquire)) std::this_thread::yield();
    // Read before the join on purpose: joining would itself order the two threads and hide a flag
    // raised too early.
    EXPECT_EQ(s->rewardText, "complete");
    EXPECT_EQ(s->rewardOpenArg2, "complete");
    // The thread uses local variables by reference, and destroying a thread that is still joinable
    // ends the program.
    javaThread.join();
}
