// The instruction screen and its start button.
#include "minigames/hub/MiniGameReminder.h"

#include <string>

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/MenuButton.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/hub/MiniGameCatalog.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

namespace {

// For example, stem "name" and id 3 give "name3.png", and "remind" gives "remind3.png".
std::string numbered(const char* stem, int id) { return stem + std::to_string(id) + ".png"; }

}  // namespace

// The order matters here. The game id is copied from the global before initReminderLayer runs,
// because that method picks the pictures by id; with the steps swapped the id would still be 0 and
// neither picture would appear.
Scene* MiniGameReminder::scene(int) {
    Scene* s = Scene::create();
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("tsbg.png")))
        s->addChild(bg, 0);
    MiniGameReminder* layer = create();
    s->addChild(layer, 1);
    layer->gameId_ = globle_GameId;
    layer->initReminderLayer();
    // The bar and panel live in a layer of their own, above this one at z 1. Once the scene holds
    // that layer the reference here is dropped, so nothing may use topLayer_ after scene()
    // returns.
    s->addChild(layer->topLayer_, 4);
    layer->topLayer_ = nullptr;
    return s;
}

// Runs inside create(), when gameId_ is still 0, so it only makes the empty top layer and leaves
// the pictures to initReminderLayer.
bool MiniGameReminder::init() {
    JQAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    designSize_ = kMiniGameSizeDevice;
    topLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(topLayer_, designSize_);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameReminder::initReminderLayer() {
    const float w = designSize_.width, h = designSize_.height;
    Sprite* bar = MiniGameUtil::addTopStrip(topLayer_, "bar1.png", designSize_, 0, 5);
    const Size b = bar->getContentSize();

    Sprite* nameBar = MiniGameUtil::commonSprite("gamenamebar.png");
    const Size n = nameBar->getContentSize();
    // Half its own width from the left puts the name bar flush with the strip's left end; the
    // start button is set flush with the right end in the same way.
    nameBar->setPosition(n.width / 2, b.height / 2);
    bar->addChild(nameBar);
    // An id without a game has no name or picture to show.
    const bool known = gameId_ >= 1 && gameId_ <= MiniGameCatalog::kGameCount;
    if (known) {
        Sprite* name = MiniGameUtil::commonSprite(numbered("name", gameId_));
        name->setPosition(n.width / 2, n.height / 2);
        nameBar->addChild(name);
    }

    auto* start = MiniGameUtil::commonButton("start.png", "start1.png",
                                             [this](Object* sender) { closeReminder(sender); });
    start->setPosition(b.width - start->getContentSize().width / 2, b.height / 2);
    kit::addInOwnMenu(bar, start);

    Sprite* panel = MiniGameUtil::commonSprite("tsbar.png");
    panel->setPosition(w * 0.5f, h * 0.45f);
    topLayer_->addChild(panel, 0);
    if (known) {
        const Size p = panel->getContentSize();
        Sprite* howTo = MiniGameUtil::commonSprite(numbered("remind", gameId_));
        howTo->setPosition(p.width / 2, p.height / 2);
        howTo->setScale(0.9f);
        panel->addChild(howTo);
    }
}

// The wait of half a second runs under the key "closeScene", and closeScene then makes the game.
void MiniGameReminder::closeReminder(Object*) {
    Audio::get()->playEffect("button.wav");
    // A second press before the game is built builds no second game.
    scheduleOnce([this](float) { closeScene(); }, "closeScene", 0.5f);
}

// If the catalog gives no scene for the id, the instruction screen simply stays up.
void MiniGameReminder::closeScene() {
    if (Scene* game = MiniGameCatalog::sceneFor(gameId_)) Director::get()->replaceScene(game);
}
