// The level pop-up.
#include "minigames/hub/MiniGameLevel.h"

#include "engine/actions/Actions.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/MenuButton.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

namespace {

// The level shown for each game id, from 1.
constexpr int kLevels[8] = {1, 3, 5, 6, 7, 8, 9, 10};

}  // namespace

// Id 3 reads index 2 and gives level 5. The 0 for other ids is not a level in the table, so init
// can use it as a mark for "none".
int MiniGameLevel::levelFor(int gameId) { return gameId >= 1 && gameId <= 8 ? kLevels[gameId - 1] : 0; }

Scene* MiniGameLevel::scene() {
    Scene* s = Scene::create();
    s->addChild(create(), 1);
    return s;
}

// Nests the whole pop-up under the backdrop: the panel holds caption, level and button, and the
// backdrop is a child of this layer, so removing the layer in close takes everything with it.
bool MiniGameLevel::init() {
    JQAD::showAD(true);
    if (!MiniGameBaseLayer::init()) return false;
    const float w = kMiniGameSizeDevice.width, h = kMiniGameSizeDevice.height;
    backdrop_ = MINIGAMEUI::MiniGamePopLayer::create();
    backdrop_->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(backdrop_, kMiniGameSizeDevice);
    addChild(backdrop_);

    Sprite* panel = MiniGameUtil::commonSprite("tanchukuang1.png");
    panel->setPosition(w / 2, h / 2);
    panel->setScale(0.2f);
    backdrop_->addChild(panel);
    // Children are placed in the panel's own unscaled size, so the layout holds although the panel
    // stands at 0.2 at this point and grows later.
    const Size p = panel->getContentSize();
    Sprite* caption = MiniGameUtil::commonSprite("lzi.png");
    caption->setPosition(p.width * 0.5f, p.height * 0.7f);
    panel->addChild(caption);

    levelLabel_ = MiniGameImageLabelSprite::node();
    levelLabel_->mapDigits(MiniGameUtil::getUICommonPath("shuzi2-"));
    levelLabel_->setPosition(p.width * 0.64f, p.height * 0.39f);
    // An id outside the table has no level: the label stays empty.
    const int level = levelFor(globle_GameId);
    levelLabel_->setTextWithSpace(level > 0 ? MiniGameUtil::convertIntToString(level) : "", 0,
                                  MiniGameImageLabelSpriteFileType::ImageFile,
                                  MiniGameImageLabelSpriteTextAlignment::Left);
    panel->addChild(levelLabel_);

    auto* ok = MiniGameUtil::commonButton("mok1.png", "mok2.png",
                                          [this](Object* sender) { actionEndCallback(sender); });
    ok->setPosition(p.width * 0.5f, p.height * 0.2f);
    kit::addInOwnMenu(panel, ok);

    panel->runAction(scaleTo(0.3f, 1));
    // The dimming starts from clear and reaches 150 of 255 in the same 0.3 seconds that the panel
    // needs to grow to full size.
    backdrop_->setOpacity(0);
    backdrop_->runAction(fadeTo(0.3f, 150));
    // At half a second the opening animation has already ended.
    scheduleOnce([this](float) { loadADInterstitial(); }, "interstitial", 0.5f);
    return true;
}

void MiniGameLevel::actionEndCallback(Object*) { close(); }

// Removes only this layer; a scene built by scene() stays in place without it.
void MiniGameLevel::close() { removeFromParentAndCleanup(true); }

void MiniGameLevel::loadADInterstitial() { JQAD::showInterstritial(); }
