// Building the hub, opening a game, closing, and counting the gems won in.
#include "minigames/hub/MiniGameMainPage.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Notifications.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/MenuButton.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/hub/MiniGameCatalog.h"
#include "minigames/hub/MiniGameReminder.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

// Builds the hub, opens the chosen game and counts newly won gems into the top bar. Two globals
// link it to the games: getCoin holds the gems just won and globle_GameId the game they came from.
// The first update opens the scroll view, whose cell callback marks that game's cell; from there
// moveCoinToAim flies a gem to the counter, addCoinUpdate ticks the number up, and finishCountUp
// clears getCoin and lets input through. Until then taps on cells and on the close button are
// ignored.
constexpr const char* kMoveCoinKey = "moveCoinToAim";
constexpr const char* kCountUpKey = "addCoinUpdate";
constexpr float kCountUpFirstTick = 0.6f;
constexpr float kCountUpTick = 0.05f;

int storedGems() { return amounts::owned(keys::kMyGems); }

struct CountStep {
    int upTo;  // gems won
    int step;  // gems added per tick
};
constexpr CountStep kCountSteps[] = {
    {.upTo = 30, .step = 1},  {.upTo = 50, .step = 2},  {.upTo = 70, .step = 3},
    {.upTo = 90, .step = 4},  {.upTo = 110, .step = 5}, {.upTo = 130, .step = 6},
    {.upTo = 150, .step = 7}, {.upTo = 170, .step = 8}, {.upTo = 190, .step = 9},
};
constexpr int kLargestCountStep = 10;

// The first row that holds the amount wins, so the rows must ascend. 45 gems go by 2 and take 23
// ticks; 200 are past the table and take 20 ticks of 10.
int countStepFor(int won) {
    for (const CountStep& s : kCountSteps)
        if (won <= s.upTo) return s.step;
    return kLargestCountStep;
}

}  // namespace

Scene* MiniGameMainPage::scene(int, bool keepProp) {
    Scene* s = Scene::create();
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")))
        s->addChild(bg, 0);
    if (!keepProp) MiniGameSharedService::getGameInstance()->currentProp = nullptr;
    MiniGameMainPage* page = create();
    page->cellCount_ = MiniGameCatalog::kGameCount;
    s->addChild(page, 1);
    // The bar goes into the scene beside the page, not under it, so that it draws above the page.
    // topBar_ is then dropped, while topBarLayer_ still points to the same layer for
    // moveCoinToAim.
    s->addChild(page->topBar_, 4);
    page->topBar_ = nullptr;
    return s;
}

// The stored total must already include the win: with 120 stored and 30 won, the counter starts at
// 90 and climbs to 120. Input starts locked whenever there is something to count.
MiniGameMainPage::MiniGameMainPage() : shownGems_(storedGems() - getCoin), inputEnabled_(getCoin == 0) {}

bool MiniGameMainPage::init() {
    JQAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    designSize_ = kMiniGameSizeDevice;
    topBar_ = Layer::create();
    topBarLayer_ = topBar_;
    MiniGameUtil::scaleLayerToMiddleTop(topBar_, designSize_);

    Sprite* bar = MiniGameUtil::addTopStrip(topBar_, "bar1.png", designSize_, 0, 5);
    const Size b = bar->getContentSize();
    Sprite* gold = MiniGameUtil::commonSprite("goldbar.png");
    const Size g = gold->getContentSize();
    gold->setPosition(b.width / 2, b.height / 2);
    bar->addChild(gold);
    // The flying gem is a child of the top bar layer, so its goal is converted from the bar's
    // coordinates to those of the layer.
    counterTarget_ =
        bar->nodeToParentTransform().apply(Vec2{b.width * 0.5f - g.width * 0.32f, b.height * 0.5f});

    counter_ = MiniGameImageLabelSprite::node();
    counter_->mapDigits(MiniGameUtil::getUICommonPath("score_"));
    counter_->setTextWithSpace(MiniGameUtil::convertIntToString(shownGems_), 0,
                               MiniGameImageLabelSpriteFileType::ImageFile,
                               MiniGameImageLabelSpriteTextAlignment::Left);
    counter_->setPosition(g.width * 0.3f, g.height * 0.2f);
    counter_->setScale(0.6f);
    gold->addChild(counter_);

    closeButton_ = MiniGameUtil::commonButton("guanbi1.png", "guanbi2.png",
                                              [this](Object* sender) { closeMainPage(sender); });
    closeButton_->setPosition(b.width - closeButton_->getContentSize().width / 2, b.height / 2);
    kit::addInOwnMenu(bar, closeButton_);

    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameMainPage::update(float) {
    // Opens the scroll view once, on the first frame instead of in init, because scene() sets
    // cellCount_ only after create has returned.
    if (scrollViewOpened_) return;
    scrollViewOpened_ = true;
    // The cells have to exist when this returns, since the test below reads the coinMarker_ that
    // their creation sets.
    MiniGameScrollView::showPopupScrollViewWithDelegate(this);
    // With gems to count but no cell for the game just played, nothing would
    // ever count them: show the total and take input.
    if (!inputEnabled_ && !coinMarker_) finishCountUp();
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*) { return cellCount_; }
int MiniGameMainPage::numberOfCellInARow(MiniGameScrollView*) { return 2; }
Size MiniGameMainPage::sizeOfCellInScrollView(MiniGameScrollView*) { return {kCellSide, kCellSide}; }

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    // Indices start at 0 and hub ids at 1; the tag carries the id to the tap handler.
    const int id = index + 1;
    auto* cell = MiniGameUtil::commonButton(
        "gbar1.png", "gbar2.png", [this](Object* sender) { selectCellInScrollItemMenuCallFunc(sender); });
    cell->setTag(id);
    const Size c = cell->getContentSize();
    const std::string picture = "game" + std::to_string(id) + ".png";
    Sprite* game = MiniGameUtil::commonSprite(picture);
    game->setPosition(c.width / 2, c.height / 2);
    cell->addChild(game);
    // Only the cell of the game just played gets the marker, and only with gems waiting; the
    // marker starts the count-up.
    if (getCoin != 0 && id == globle_GameId) {
        coinMarker_ = MiniGameUtil::commonSprite("jinbi1.png");
        coinMarker_->setPosition(c.width / 2, c.height / 2);
        cell->addChild(coinMarker_);
        scheduleOnce([this](float) { moveCoinToAim(); }, kMoveCoinKey, 0.3f);
    }
    return cell;
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(Object* cell) {
    if (!inputEnabled_) return;
    auto* item = static_cast<Node*>(cell);
    Audio::get()->playEffect("button.wav");
    const int id = item->getTag();
    globle_GameId = id;
    // Ids outside 1 to 8 get a target of 0 instead of reading past the table. Both globals are set
    // before the reminder scene is built.
    targetScore = id >= 1 && id <= 8 ? target[id - 1] : 0;
    Director::get()->pushScene(MiniGameReminder::scene(id));
    getCoin = 0;
}

void MiniGameMainPage::closeMainPage(Object*) {
    if (!inputEnabled_) return;
    // Stops a second tap during the 0.6 seconds before goBack, which would pop the scene behind
    // the hub as well.
    closeButton_->setEnabled(false);
    Audio::get()->playEffect("button.wav");
    scheduleOnce([this](float) { goBack(); }, "goBack", 0.6f);
}

void MiniGameMainPage::goBack() {
    if (!inputEnabled_) return;
    Director::get()->popScene();
    JQAD::endFlurryTimedEvent("MiniGames");
}

void MiniGameMainPage::moveCoinToAim() {
    if (!coinMarker_) return;
    const Vec2 a = coinMarker_->getParent()->convertToWorldSpace(coinMarker_->getPosition());
    float cellHeight = 0;
    // This sprite is loaded only for its height, which puts the gem's start half a cell below the
    // marker.
    if (Sprite* probe = MiniGameUtil::commonSprite("gbar3.png")) cellHeight = probe->getContentSize().height;
    flyingGem_ = MiniGameUtil::commonSprite("gem1.png");
    flyingGem_->setPosition(a.x, a.y - cellHeight / 2);
    topBarLayer_->addChild(flyingGem_, 30);
    sparkle_ = ParticleSystem::create(MiniGameUtil::getUICommonPath("gold.plist"));
    // The sparkle is optional: without its particle file the gem flies alone.
    if (sparkle_) {
        const Size gem = flyingGem_->getContentSize();
        sparkle_->setPosition(gem.width / 2, gem.height / 2);
        sparkle_->setAutoRemoveOnFinish(true);
        flyingGem_->addChild(sparkle_, 200);
    }
    coinMarker_->setVisible(false);
    flyingGem_->runAction(moveTo(0.5f, counterTarget_));
    countStep_ = countStepFor(getCoin);
    // The flight takes 0.5 seconds and the first tick comes at 0.6, so the number starts to move
    // after the gem has arrived.
    schedule([this](float) { addCoinUpdate(); }, kCountUpKey, kCountUpFirstTick);
}

void MiniGameMainPage::addCoinUpdate() {
    const int total = storedGems();
    if (shownGems_ < total) {
        // The cap keeps the last step from overshooting: from 119 towards 120 with step 2, the
        // counter shows 120. The tick after that finds nothing left and finishes.
        shownGems_ = std::min(total, amounts::add(shownGems_, countStep_));
        counter_->setTextWithSpace(MiniGameUtil::convertIntToString(shownGems_), 0,
                                   MiniGameImageLabelSpriteFileType::ImageFile,
                                   MiniGameImageLabelSpriteTextAlignment::Left);
        // The first tick was scheduled with the long delay; this asks for the short interval under
        // the same key.
        schedule([this](float) { addCoinUpdate(); }, kCountUpKey, kCountUpTick);
        return;
    }
    finishCountUp();
}

void MiniGameMainPage::finishCountUp() {
    // There is no gem when update comes here directly because no cell matched the game.
    if (flyingGem_) flyingGem_->setVisible(false);
    unschedule(kCountUpKey);
    shownGems_ = storedGems();
    counter_->setTextWithSpace(MiniGameUtil::convertIntToString(shownGems_), 0,
                               MiniGameImageLabelSpriteFileType::ImageFile,
                               MiniGameImageLabelSpriteTextAlignment::Left);
    inputEnabled_ = true;
    // Cleared so that the next hub page starts with input open and does not count the same gems
    // again.
    getCoin = 0;
}
