// The whole game played through from an empty save, by touch alone (no step needs tilt):
// gems won on the ladder, coins traded for gems and taken from the daily bonus,
// all six levels opened and played with every locked tool bought, the family
// dressed, a doodle drawn and shared; then a restart that finds it all there.
// Only the clock is moved; nothing is written into the store for the player.
#include "journey.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "babycare_play.h"
#include "bath_play.h"
#include "clinic_play.h"
#include "doodle/DrawScene.h"
#include "doodle/DrawTopBar.h"
#include "dressing_play.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "frame/bar/ORB_CommonTopToolBarLayer.h"
#include "frame/dialogs/YL_LevelUpDialog.h"
#include "frame/dialogs/YL_PurchaseLayers.h"
#include "frame/map/ORB_SelectLevelScene.h"
#include "kit/ImageLabel.h"
#include "kit/Utilities.h"
#include "ladder_play.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "newborn_play.h"
#include "pregnancy_play.h"

namespace journey {
// Plays the whole game as a single test made of named steps on one running game. Each step begins
// on the screen, and with the purse and store, that the step before it left, so the order of the
// list is part of the script. Players borrowed from the screens' own tests do the work inside the
// levels, while the steps here earn, trade and pay between them and check the store. The first
// step that fails ends the run with a picture. The restart closes the game and opens it again on
// the same data folder, which is how the saved progress is checked.
std::string shotsFolder;
}  // namespace journey

namespace {

using namespace engine;
using babycaretest::Care;
using caretest::Finger;
using caretest::runningLayerClass;
using mgtest::Ladder;

std::string ui(const std::string& name) { return "MiniGames/UICommon/" + name; }

// What the players borrowed from the screens' own tests need: the harness as h().
struct Host {
    // Not owned: the test that lends the harness has to outlive the player.
    offscreen::Harness* harness = nullptr;
    offscreen::Harness& h() { return *harness; }
};
// Makes a new player by value on each call, so nothing that a player remembers carries over from
// one step to the next. Members such as DressingPlay's level must be set again each time.
template <template <class> class Play>
Play<Host> on(offscreen::Harness& h) {
    Play<Host> p;
    p.harness = &h;
    return p;
}

// The gems each level's locked tool costs, levels 1 to 5.
constexpr int kToolGems[] = {20, 40, 60, 80, 100};
// Frames stepped between the tap on the start picture and the search for the ladder game.
constexpr int kStartTapFrames = 32;

// Fixture and test body in one class. TEST_F cannot pass constructor arguments, so the surface
// size comes in through the factory in registerAt().
class Journey : public offscreen::GameTest {
public:
    // From an empty save through every level, and back after a restart.
    void TestBody() override;
    using Step = void (Journey::*)();
    // The name serves three ends: the trace around a failure, the message, and the file name of
    // the step's picture.
    struct Named {
        const char* name;
        Step play;
    };

    Journey(int width, int height) : width_(width), height_(height) {}
    // Only prepares the options; startTheGame() starts the game. They are kept in a member because
    // restart() must open the same data folder again.
    void SetUp() override {
        options_ = offscreen::sized(width_, height_);
        options_.data = scratchFolder("journey-data");
    }

    // Plays the steps in order; a step that fails says so and leaves a picture.
    void play(const std::vector<Named>& steps) {
        for (const Named& s : steps) {
            SCOPED_TRACE(std::string("step \"") + s.name + "\"");
            (this->*s.play)();
            // HasFailure() also counts a missed EXPECT, so a step that ran to its end with one
            // wrong value still stops the journey. Later steps would only fail on the state it
            // left.
            if (::testing::Test::HasFailure()) {
                const std::string folder =
                    journey::shotsFolder.empty() ? ::testing::TempDir() : journey::shotsFolder;
                const std::string file = folder + "/failed-" + fileName(s.name) + ".png";
                // Taken at once, while the screen that failed is still showing.
                h().shot(file);
                ADD_FAILURE() << "the journey stopped at \"" << s.name << "\"; its screen is in " << file;
                return;
            }
            picture(s.name);
        }
    }
    // A picture of the screen, when pictures are asked for.
    void picture(const std::string& name) {
        // Returns before counting, so the numbers run without gaps. A step's own pictures come
        // before the one play() takes at its end: "map" gets a lower number than "drive to level
        // 1".
        if (journey::shotsFolder.empty()) return;
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%03d-", ++shots_);
        h().shot(journey::shotsFolder + "/" + prefix + fileName(name) + ".png");
    }
    // Turns "coin packs" into "coin-packs". The cast matters because isalnum() is undefined for a
    // negative char.
    static std::string fileName(std::string name) {
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
        return name;
    }

    Finger finger() { return Finger(h()); }
    int coins() const { return Store::get()->getInt(keys::kMyCoins, 0); }
    int gems() const { return Store::get()->getInt(keys::kMyGems, 0); }
    // Gives the first node that is a T or derived from it, or null. The pointer is good only while
    // that screen lives, so look it up again after a change of screen.
    template <class T>
    T* findClass() {
        for (Node* n : h().nodes())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    bool onMap() { return runningLayerClass() == "ORB_SelectLevelScene"; }
    ORB_CommonTopToolBarLayer* bar() { return findClass<ORB_CommonTopToolBarLayer>(); }
    // The bar counts up to its numbers; a player reads them once they rest.
    void expectBarShowsThePurse() {
        h().step(60);
        ORB_CommonTopToolBarLayer* b = bar();
        ASSERT_NE(b, nullptr) << "no bar on " << runningLayerClass();
        // The qualified call picks WVImageLabelSprite's own getText() and bypasses any override in
        // a derived label.
        EXPECT_EQ(b->getCoinsLabel()->WVImageLabelSprite::getText(), std::to_string(coins()));
        EXPECT_EQ(b->getGemsLabel()->WVImageLabelSprite::getText(), std::to_string(gems()));
    }

    // --- the mini-games ---------------------------------------------------

    // One round of the ladder from the hub: past 120 steps, then onto a bomb.
    void ladderRound() {
        auto ladder = on<mgtest::LadderPlay>(h());
        MiniGameMainPage* hub = findClass<MiniGameMainPage>();
        ASSERT_NE(hub, nullptr);
        // The hub may be on screen before it takes input; a tap sent too early would be lost.
        ASSERT_TRUE(finger().waitFor([&] { return hub->isInputEnabled(); }, 10)) << "the hub never answered";
        ASSERT_TRUE(h().tapPicture(ui("game1.png")));
        h().step(2);
        ASSERT_TRUE(h().tapPicture(ui("start.png")));
        h().step(kStartTapFrames);
        auto* game = findClass<Ladder>();
        ASSERT_NE(game, nullptr);
        ladder.countDown(game);
        // An ASSERT leaves only the function it stands in. Every caller has to ask for a fatal
        // failure itself, or it would play on from a broken state.
        if (HasFatalFailure()) return;
        // The loop ends at 121 or more, because the full 30 gems are expected for a score past
        // 120.
        while (game->state() == Ladder::RunState::Playing && game->score() <= 120) {
            ladder.safeHop(game);
            if (HasFatalFailure()) return;
        }
        while (game->state() == Ladder::RunState::Playing) {
            // With a bomb on the next step, hop one and land on it; otherwise hop two, which
            // either hits a bomb there or moves on for another try.
            ladder.hop(ladder.bombAhead(game, 1) ? 1 : 2);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(finger().waitFor([&] { return h().find(ui("ok1.png")) != nullptr; }, 5));
        ASSERT_TRUE(h().tapPicture(ui("ok1.png")));
        auto* result = findClass<MiniGameResult>();
        ASSERT_NE(result, nullptr);
        // earnGems() counts on exactly 30 gems from each round.
        EXPECT_EQ(result->getGems(), 30) << "a score of " << game->score() << " pays in full";
        h().step(31);
        ASSERT_TRUE(h().tapPicture(ui("quit1.png")));
        h().step(2);
    }
    // Opens the hub from the title's button or from the bar's free gems, wins
    // ladder rounds until the purse holds the gems, and closes the hub again.
    void earnGems(int wanted) {
        // Enough gems already means no visit to the hub at all, so callers may ask without
        // checking first.
        if (gems() >= wanted) return;
        // Which way in was used is remembered, because only the way through the bar leaves a panel
        // open underneath.
        const bool fromTitle = h().find("pt_play4.png") != nullptr;
        if (fromTitle) {
            ASSERT_TRUE(h().tapPicture("pt_play4.png"));
        } else {
            ORB_CommonTopToolBarLayer* b = bar();
            ASSERT_NE(b, nullptr);
            h().tap(h().centerOf(b->addGemsButton));
            h().step(2);
            ASSERT_TRUE(h().tapPicture("bc_get1.png"));
        }
        h().step(2);
        ASSERT_NE(findClass<MiniGameMainPage>(), nullptr) << "no hub";
        picture("hub");
        // The purse can end above the wish: 20 gems wanted from an empty purse take one round and
        // leave 30. The check for exactly 30 more also keeps the loop from running for ever on
        // rounds that pay nothing.
        while (gems() < wanted) {
            const int before = gems();
            ladderRound();
            if (HasFatalFailure()) return;
            ASSERT_EQ(gems(), before + 30);
        }
        picture("ladder won");
        // Looked up again, since the rounds left the hub and came back to it.
        MiniGameMainPage* hub = findClass<MiniGameMainPage>();
        ASSERT_TRUE(finger().waitFor([&] { return hub->isInputEnabled(); }, 10));
        EXPECT_EQ(hub->shownGems(), gems()) << "the hub shows what was won";
        ASSERT_TRUE(h().tapPicture(ui("guanbi1.png")));
        h().step(45);
        ASSERT_EQ(findClass<MiniGameMainPage>(), nullptr);
        if (!fromTitle) {
            // Left open, this panel would stay over the map and be in the way of the next taps.
            ASSERT_TRUE(h().tapPicture("x1.png"));  // the free gems' panel
            h().step(20);
        }
    }

    // --- the map ----------------------------------------------------------

    // Trades gems for coins on the bar's coin packs until the purse holds them.
    void buyCoins(int wanted) {
        if (coins() >= wanted) return;
        ORB_CommonTopToolBarLayer* b = bar();
        ASSERT_NE(b, nullptr);
        h().tap(h().centerOf(b->addCoinsButton));
        h().step(20);
        std::vector<Node*> packs;
        // The same picture may be used by nodes that are not buttons; only menu items can be
        // tapped as packs. Their order has to match kCoinPacks, which the checks after each tap
        // confirm.
        for (Node* n : h().findAll("bc_jb1.png"))
            if (dynamic_cast<MenuItem*>(n)) packs.push_back(n);
        ASSERT_EQ(packs.size(), 3u);
        while (coins() < wanted) {
            const int shortBy = wanted - coins();
            // Takes the first pack in the table that covers what is missing, or the last one when
            // none does, and then goes round again for the rest. gemsForCoins() makes the same
            // choice; change both together, or openLevel() will earn the wrong number of gems.
            std::size_t i = 0;
            while (i + 1 < packs.size() && kCoinPacks[i].coins < shortBy) ++i;
            const int before = coins(), gemsBefore = gems();
            h().tap(h().centerOf(packs[i]));
            ASSERT_EQ(coins(), before + kCoinPacks[i].coins) << "pack " << i;
            ASSERT_EQ(gems(), gemsBefore - kCoinPacks[i].gems) << "pack " << i;
        }
        picture("coin packs");
        ASSERT_TRUE(h().tapPicture("x1.png"));
        h().step(20);
    }
    // The gems the packs take to bring the coins up to what is wanted.
    int gemsForCoins(int wanted) const {
        int gemsNeeded = 0;
        for (int have = coins(); have < wanted;) {
            std::size_t i = 0;
            while (i + 1 < std::size(kCoinPacks) && kCoinPacks[i].coins < wanted - have) ++i;
            have += kCoinPacks[i].coins;
            gemsNeeded += kCoinPacks[i].gems;
        }
        return gemsNeeded;
    }

    // From the tip screen that the car drove to, into the level.
    void enterFromTip(int level) {
        Finger f = finger();
        ASSERT_TRUE(f.waitFor([&] { return h().find("ui_tsjm_" + std::to_string(level) + ".png"); }, 10))
            << "no tip screen for level " << level;
        f.wait(1.0f);
        // The pop-up is optional here, so a level entered for a second time passes through as
        // well.
        if (h().find("jbbz_ok1.png")) {  // the first visit's tip
            h().tapPicture("jbbz_ok1.png");
            f.wait(1.0f);
        }
        picture("tip " + std::to_string(level));
        ASSERT_TRUE(h().tapPicture("ui_tsjm_qq_3.png"));
        ASSERT_TRUE(
            f.waitFor([&] { return !onMap() && runningLayerClass() != "ORB_SelectLevelTipLayer"; }, 3));
        h().step(2);
        picture("level " + std::to_string(level));
    }
    // On the map after a level: the gems and coins that the next level and its
    // tools want, the price paid on the bubble, the drive, and the tip screen.
    void openLevel(int level) {
        ASSERT_TRUE(onMap()) << "on " << runningLayerClass();
        // Prices are listed by the level the player is at, so opening level 2 asks for the price
        // of 1.
        const economy::LevelPrice price = economy::levelUpPrice(level - 1);
        const int toolGems = level <= 5 ? kToolGems[level - 1] : dressing::kCategories * dressing::kPrice;
        // All gems are earned before any are traded, because the coin packs spend them too. For
        // level 3 with 600 coins in hand that is 20 for the level and 60 for its tool: 80 gems, or
        // three rounds from an empty purse.
        earnGems(price.gems + toolGems + gemsForCoins(price.coins));
        if (HasFatalFailure()) return;
        buyCoins(price.coins);
        if (HasFatalFailure()) return;
        expectBarShowsThePurse();
        // The bubble must be up before the purse is noted and the tap is made.
        ASSERT_NE(findClass<ORB_SelectLevelScene>()->unlockBubble(), nullptr) << "no bubble for " << level;
        const int coinsBefore = coins(), gemsBefore = gems();
        ASSERT_TRUE(h().tapPicture("ul1.png"));
        EXPECT_EQ(coins(), coinsBefore - price.coins);
        EXPECT_EQ(gems(), gemsBefore - price.gems);
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelUnlocked[level]));
        picture("level " + std::to_string(level) + " paid");
        enterFromTip(level);
    }
    // The level's last tool done: the end chain to the map, the coins of all its
    // tools banked, as its table gives them.
    void endLevel(int level, int coinsBefore) {
        // coinsBefore must be read before the level's first tool is used. Tools are bought with
        // gems, so purchases inside the level do not upset the sum.
        auto* scene = caretest::onStage<ORB_CareScene>();
        ASSERT_NE(scene, nullptr);
        // Asked for now, because the level's scene is gone once the end chain reaches the map.
        const int coinsWon = scene->coinsOfAllTools();
        Finger f = finger();
        f.playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(coins(), coinsBefore + coinsWon);
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[level]));
        expectBarShowsThePurse();
    }

    // --- the steps --------------------------------------------------------

    void startTheGame() {
        start(options_);
        h().step(60);
        ASSERT_NE(h().find("stare1.png"), nullptr) << "no title";
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(gems(), 0);
    }
    // The fan costs 20 gems, so one round of 30 pays for it and leaves 10.
    void winGemsForTheFan() { earnGems(kToolGems[0]); }
    void driveToLevelOne() {
        // Level 1 has no price and no bubble: the car sets off by itself and ends at the tip
        // screen, so openLevel() is not used.
        ASSERT_TRUE(h().tapPicture("stare1.png"));
        h().step(1);
        ASSERT_TRUE(onMap());
        picture("map");
        enterFromTip(1);
    }
    void playLevelOne() {
        const int before = coins();
        on<pregnancytest::PregnancyPlay>(h()).playThrough();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Store::get()->getBool(keys::kUnlockFan));
        endLevel(1, before);
    }
    void openLevelTwo() { openLevel(2); }
    void playLevelTwo() {
        const int before = coins();
        auto p = on<newborntest::NewBornPlay>(h());
        p.playMother();
        if (HasFatalFailure()) return;
        p.playTwins();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Store::get()->getBool(keys::kUnlockBathTowel));
        endLevel(2, before);
    }
    void takeTheDailyBonus() {
        ASSERT_TRUE(onMap());
        // The clock is moved while the map is showing, and the frames after it let the map notice.
        h().moveClock(3601);
        h().step(10);
        const int before = coins();
        ASSERT_TRUE(h().tapPicture("bonus/b1.png"));
        h().step(40);
        // The three boxes are told from other menu items by their tags, 10 to 12.
        std::vector<Node*> boxes;
        for (Node* n : h().nodes())
            if (dynamic_cast<MenuItem*>(n) && n->getTag() >= 10 && n->getTag() < 13) boxes.push_back(n);
        ASSERT_EQ(boxes.size(), 3u);
        picture("bonus boxes");
        h().tap(h().centerOf(boxes[1]));
        // Five seconds for the box to open and the coins to be paid. The prize varies, so 100 and
        // 300 are both right.
        h().step(60 * 5);
        const int won = coins() - before;
        EXPECT_TRUE(won == 100 || won == 300) << won;
        EXPECT_EQ(Store::get()->getInt(keys::kBonusTimes), 1);
        expectBarShowsThePurse();
    }
    void openLevelThree() { openLevel(3); }
    void playLevelThree() {
        const int before = coins();
        on<clinictest::ClinicPlay>(h()).playRest();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Store::get()->getBool(keys::kUnlockDoctorTissue));
        endLevel(3, before);
    }
    void openLevelFour() { openLevel(4); }
    void playLevelFour() {
        const int before = coins();
        on<bathtest::BathPlay>(h()).playThrough();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Store::get()->getBool(keys::kUnlockSpaBodyWash));
        endLevel(4, before);
    }
    void openLevelFive() { openLevel(5); }
    void playLevelFive() {
        const int before = coins();
        auto p = on<babycaretest::BabyCarePlay>(h());
        // Stops short of the lamp, the level's locked tool, so that buying and using it are played
        // here step by step.
        p.playUpTo(Care::Lamp);
        if (HasFatalFailure()) return;
        Finger f = finger();
        ASSERT_TRUE(f.waitFor([&] { return p.lampDue(); }, 3));
        p.tapLampAndBuy();
        if (HasFatalFailure()) return;
        // Buying does not use the lamp. It has to become ready before the tap that finishes the
        // level.
        ASSERT_TRUE(f.waitFor([&] { return p.ready(Care::Lamp); }, 2));
        h().tap(offscreen::Harness::centerOf(p.level()->toolAt(Care::Lamp)));
        endLevel(5, before);
    }
    void openLevelSix() { openLevel(6); }
    void buyEveryOutfit() {
        auto d = on<dresstest::DressingPlay>(h());
        d.level = caretest::onStage<ORB_NewDressedScene>();
        ASSERT_NE(d.level, nullptr);
        // Categories count from 1 but pieces from 0, so kPieces - 1 is the last piece, the one
        // that has to be bought.
        for (int c = 1; c <= dressing::kCategories; ++c) {
            d.openCategory(c);
            if (HasFatalFailure()) return;
            WVTouchableSprite* locked = d.level->item(c, dressing::kPieces - 1);
            // The piece must start out locked, or the check after the purchase would prove
            // nothing.
            ASSERT_FALSE(locked->isTouchEnabled()) << "category " << c;
            const int before = gems();
            h().tap(h().centerOf(locked));
            ASSERT_TRUE(finger().waitFor([&] { return h().find("js_unlock1.png") != nullptr; }, 2)) << c;
            finger().wait(0.5f);
            ASSERT_TRUE(h().tapPicture("js_unlock1.png"));
            h().step(20);
            EXPECT_EQ(gems(), before - dressing::kPrice) << "category " << c;
            EXPECT_TRUE(locked->isTouchEnabled()) << "category " << c;
        }
        expectBarShowsThePurse();
    }
    void dressTheFamily() {
        auto d = on<dresstest::DressingPlay>(h());
        d.level = caretest::onStage<ORB_NewDressedScene>();
        ASSERT_NE(d.level, nullptr);
        const int last = dressing::kPieces - 1;  // the bought pieces
        // The girl gets the bought piece and the boy the one before it, so the two can be told
        // apart on the show screen: the names checked below end in 6 for last and in 5 for last -
        // 1.
        d.wear(1, last, d.motherSpot(0.5f, 0.3f));
        d.wear(4, last, d.girlSpot(0.5f, 0.85f));
        d.dragOnto(4, last - 1, d.boySpot(0.5f, 0.85f));
        d.wear(5, last, d.girlSpot(0.5f, 0.5f));
        d.dragOnto(5, last - 1, d.boySpot(0.3f, 0.5f));
        d.wear(6, last, d.girlSpot(0.5f, 0.3f));
        d.dragOnto(6, last - 1, d.boySpot(0.5f, 0.3f));
        picture("dressed");
        ASSERT_TRUE(h().tapPicture("done1.png"));
        h().step(2);
        ASSERT_NE(caretest::onStage<ORB_DisplayScene>(), nullptr);
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[6]));
        for (const char* piece :
             {"yif_6.png", "bsy_6.png", "ybsy_5.png", "bxy_6.png", "ybxy_5.png", "bxz_6.png", "ybxz_5.png"})
            EXPECT_NE(h().find(piece), nullptr) << piece << " is not on the show screen";
    }
    void doodle() {
        auto* show = caretest::onStage<ORB_DisplayScene>();
        ASSERT_NE(show, nullptr);
        Node* face = h().find("mum_face1_1.png");
        ASSERT_NE(face, nullptr);
        // A spot on her, under her face. The doodle shows the picture at its own
        // size on the drawing area, the show screen at the size that fits the
        // window: the player draws where the doodle shows her, and finds the
        // stroke on her again, wherever the show screen puts her.
        const Vec2 onHer = face->convertToNodeSpace(h().centerOf(face) + Vec2{0, -60});
        ASSERT_TRUE(h().tapPicture("ui_draw_button1.png"));
        h().step(2);
        auto* draw = caretest::onStage<ZembraDraw::DrawScene>();
        ASSERT_NE(draw, nullptr) << "no doodle";
        // The same spot on the face, turned into a window point again after the change of screen,
        // since the face now stands elsewhere.
        const Vec2 drawn = face->convertToWorldSpace(onHer);
        // A level stroke of 24 points with the checked spot in its middle.
        h().drag(drawn - Vec2{12, 0}, drawn + Vec2{12, 0}, 6);
        h().step(1);
        ASSERT_TRUE(redAt(h().pixels(), drawn)) << "nothing drawn at " << drawn.x << "," << drawn.y;
        picture("doodle");
        h().tap(h().centerOf(draw->getDrawTopBar()->getBackButton()));
        h().step(2);
        // The very same scene object must come back, because face is used again right after this.
        ASSERT_EQ(caretest::onStage<ORB_DisplayScene>(), show);
        // Kept for share(), which looks for the stroke at this point of the saved picture.
        dot_ = face->convertToWorldSpace(onHer);
        EXPECT_TRUE(redAt(h().pixels(), dot_)) << "the doodle is not on her on the show screen";
    }
    void share() {
        h().step(6 * 60);  // the confetti has fallen
        ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
        const auto calls = h().javaCalls("showNativeShareUI");
        ASSERT_EQ(calls.size(), 1u) << "the share never reached the Java part";
        screenshot_ = KXUtilities::screenshotPath();
        EXPECT_NE(calls[0].find(screenshot_), std::string::npos) << calls[0];
        // The bytes are kept so that restart() can compare the file with them.
        savedPicture_ = fileBytes(screenshot_);
        ASSERT_FALSE(savedPicture_.empty()) << "no picture at " << screenshot_;
        Ref<Image> shot = new Image();
        // The Ref holds its own count, so the one from new is given back and the image goes when
        // shot does.
        shot->release();
        ASSERT_TRUE(shot->initWithFile(screenshot_));
        EXPECT_TRUE(redAt(shot->pixels(), shot->width(), shot->height(), dot_))
            << "the shared picture lacks the doodle";
        // The purse is noted after the last step that could change it; restart() expects these
        // very numbers.
        finalCoins_ = coins();
        finalGems_ = gems();
    }
    void restart() {
        // Closes the game as a player would, then opens it on the same folder with a later clock.
        // Everything checked from here on has been read back from disk.
        TearDown();
        options_.time += 3600;
        start(options_);
        h().step(60);
        ASSERT_TRUE(h().tapPicture("stare1.png"));
        h().step(2);
        ASSERT_TRUE(onMap());
        EXPECT_FALSE(findClass<ORB_SelectLevelScene>()->isDriving())
            << "every level is open: nowhere to drive";
        EXPECT_EQ(coins(), finalCoins_);
        EXPECT_EQ(gems(), finalGems_);
        expectBarShowsThePurse();
        for (const char* key :
             {keys::kUnlockFan, keys::kUnlockBathTowel, keys::kUnlockDoctorTissue, keys::kUnlockSpaBodyWash,
              keys::kUnlockCareLight, keys::kUnlockSkirt, keys::kUnlockCoat, keys::kUnlockPants,
              keys::kUnlockKidCoat, keys::kUnlockKidPants, keys::kUnlockKidShoes})
            EXPECT_TRUE(Store::get()->getBool(key)) << key;
        for (int level = 1; level <= 6; ++level)
            EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[level]));
        // Byte for byte the picture that was shared, so the restart neither lost nor redrew it.
        EXPECT_EQ(fileBytes(screenshot_), savedPicture_) << "the dressed family's picture with its doodle";
    }
    void openLevelSixAgain() {
        auto* map = findClass<ORB_SelectLevelScene>();
        ASSERT_NE(map, nullptr);
        // Level 6's lamp in map units, scaled and then turned into a window point. The car has no
        // drive to make, so the tap opens the tip screen directly.
        h().tap(map->mapSprite()->convertToWorldSpace(Vec2{235, 735} * map->mapScale()));
        enterFromTip(6);
        auto d = on<dresstest::DressingPlay>(h());
        d.level = caretest::onStage<ORB_NewDressedScene>();
        ASSERT_NE(d.level, nullptr);
        for (int c = 1; c <= dressing::kCategories; ++c)
            EXPECT_TRUE(d.level->item(c, dressing::kPieces - 1)->isTouchEnabled()) << "category " << c;
    }

    // A file that cannot be opened gives an empty string, which is why share() insists on a
    // picture that is not empty.
    static std::string fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The default pen is red: is a window point of these RGBA rows (from the top) red?
    // A picture of w x hgt pixels spans the window's width; one that is a little
    // shorter than the window (a screenshot of whole points) is centred on it.
    bool redAt(const std::vector<std::uint8_t>& px, Vec2 p) {
        return redAt(px, h().options().width, h().options().height, p);
    }
    bool redAt(const std::vector<std::uint8_t>& px, int w, int hgt, Vec2 p) {
        // Pixels per point: 480 pixels over 320 points give 1.5. A screenshot of 320 x 533 for a
        // window 533.33 high gives 1, and bottom is then about 0.17.
        const float k = float(w) / h().windowSize().width;
        const float bottom = (h().windowSize().height - float(hgt) / k) / 2;
        // Window points count up from the bottom and rows down from the top. In an 800-pixel
        // picture at 1.5, a point at height 100 falls in row 799 - 150 = 649.
        const int x = int(p.x * k), y = hgt - 1 - int((p.y - bottom) * k);
        // A point outside the picture, or a buffer too short for its size, counts as not red
        // instead of being read.
        if (x < 0 || y < 0 || x >= w || y >= hgt || px.size() < std::size_t(w) * hgt * 4) return false;
        const std::uint8_t* c = &px[(std::size_t(y) * w + x) * 4];
        return c[0] > 150 && c[1] < 60;
    }

    int width_, height_;
    offscreen::Options options_;
    // Counts the pictures taken and numbers their files.
    int shots_ = 0;
    // The doodle's place in window points, set by doodle() and read by share().
    Vec2 dot_;
    // Set by share() and compared by restart(), like the final coins and gems.
    std::string screenshot_, savedPicture_;
    int finalCoins_ = 0, finalGems_ = 0;
};

void Journey::TestBody() {
    // Not to be reordered: the bonus, for one, comes after level 2 and before level 3 is opened,
    // so its coins count towards that price.
    play({
        {"start", &Journey::startTheGame},
        {"win gems for the fan in the ladder game", &Journey::winGemsForTheFan},
        {"drive to level 1", &Journey::driveToLevelOne},
        {"play level 1", &Journey::playLevelOne},
        {"open level 2", &Journey::openLevelTwo},
        {"play level 2", &Journey::playLevelTwo},
        {"take the daily bonus", &Journey::takeTheDailyBonus},
        {"open level 3", &Journey::openLevelThree},
        {"play level 3", &Journey::playLevelThree},
        {"open level 4", &Journey::openLevelFour},
        {"play level 4", &Journey::playLevelFour},
        {"open level 5", &Journey::openLevelFive},
        {"play level 5", &Journey::playLevelFive},
        {"open level 6", &Journey::openLevelSix},
        {"buy every outfit", &Journey::buyEveryOutfit},
        {"dress the family", &Journey::dressTheFamily},
        {"doodle on the show screen", &Journey::doodle},
        {"share the picture", &Journey::share},
        {"restart and find it all there", &Journey::restart},
        {"open level 6 again", &Journey::openLevelSixAgain},
    });
}

std::string surfaceName(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The test suite plays it on a tall phone, a taller one and a squarer tablet.
const bool kOnTheThreeShapes = [] {
    // Runs while statics are set up, since tests have to be registered before RUN_ALL_TESTS(). The
    // constant is there to give the lambda a reason to run.
    for (auto [w, h] : {std::pair{480, 800}, {1080, 2400}, {768, 1024}})
        journey::registerAt("Surfaces", w, h);
    return true;
}();

}  // namespace

// The factory returns the fixture type GameTest, which the framework takes as the suite's fixture
// class, and it owns the object made. Width and height are captured by value because the factory
// runs long after this call has returned. For 480 x 800 the test name ends in /480x800, which
// keeps the sizes apart within a suite.
void journey::registerAt(const char* suite, int width, int height) {
    const std::string name =
        "FromAnEmptySaveThroughEveryLevelAndBackAfterARestart/" + surfaceName(width, height);
    ::testing::RegisterTest((std::string(suite) + "/Journey").c_str(), name.c_str(), nullptr,
                            surfaceName(width, height).c_str(), __FILE__, __LINE__,
                            [=]() -> offscreen::GameTest* { return new Journey(width, height); });
}
