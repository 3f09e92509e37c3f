// The game-over panel.
#include "minigames/framework/MiniGameGameOver.h"

#include "engine/actions/Actions.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/MenuButton.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

// Grows a panel over a darkening backdrop and, on the first press of OK, calls the delegate's
// ToResult() and removes the layer. The delegate is set after init() has run, so init() can't use
// it, and it is held as a plain pointer, so it must outlive the panel. close() takes out the layer
// alone, not the scene node returned here.
Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    Scene* s = Scene::create();
    MiniGameGameOver* layer = create();
    s->addChild(layer, 1);
    layer->setDelegate(delegate);
    return s;
}

bool MiniGameGameOver::init() {
    JQAD::showAD(true);
    if (!Layer::init()) return false;
    backdrop_ = MINIGAMEUI::MiniGamePopLayer::create();
    backdrop_->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(backdrop_, kMiniGameSizeDevice);
    addChild(backdrop_);

    Sprite* panel = MiniGameUtil::commonSprite("newpannel.png");
    panel->setPosition(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    // The title, the words and the button are children of the panel, so they grow with it; their
    // places come from its unscaled size.
    panel->setScale(0.01f);
    backdrop_->addChild(panel);
    const Size p = panel->getContentSize();
    Sprite* title = MiniGameUtil::commonSprite("gameOver.png");
    title->setPosition(p.width * 0.5f, p.height * 0.8f);
    panel->addChild(title);
    Sprite* words = MiniGameUtil::commonSprite("newzi.png");
    words->setPosition(p.width * 0.5f, p.height * 0.6f);
    panel->addChild(words);
    auto* ok = MiniGameUtil::commonButton("ok1.png", "ok2.png",
                                          [this](Object* sender) { actionEndCallback(sender); });
    ok->setPosition(p.width * 0.5f, p.height * 0.3f);
    kit::addInOwnMenu(panel, ok);

    panel->runAction(sequence(delay(0.01f), scaleTo(0.3f, 1)));
    backdrop_->setOpacity(0);
    backdrop_->runAction(fadeTo(0.3f, 150));
    // Runs while the panel is still growing, which ends after about 0.31 seconds.
    scheduleOnce([this](float) { loadADInterstitial(); }, "interstitial", 0.1f);
    return true;
}

void MiniGameGameOver::actionEndCallback(Object*) {
    // A second press in the same frame must not pay twice.
    if (done_) return;
    done_ = true;
    // ToResult() may drop the last other reference to this layer; the extra one keeps it alive
    // until close() has run.
    Ref<MiniGameGameOver> keep(this);
    if (delegate_) delegate_->ToResult();
    close();
}

void MiniGameGameOver::loadADInterstitial() { JQAD::showInterstritial(); }

void MiniGameGameOver::close() { removeFromParentAndCleanup(true); }
