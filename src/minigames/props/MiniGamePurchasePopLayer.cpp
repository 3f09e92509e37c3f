// The spend-gems dialog's panel, its numbers and its three buttons.
#include "minigames/props/MiniGamePurchasePopLayer.h"

#include <string>

#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames/props/MiniGamePropPanel.h"
#include "shell/Amounts.h"
#include "shell/StoredKeys.h"

using namespace engine;

// Cost and delegate are set before initInfo, which draws the cost and decides from it whether
// unlock is enabled. The delegate is kept as a plain pointer, so it must outlive the dialog.
Scene* MiniGamePurchasePopLayer::scene(int cost, MiniGamePurchaseFinishedDelegate* delegate) {
    Scene* s = Scene::create();
    MiniGamePurchasePopLayer* dialog = create();
    if (!dialog) return s;
    s->addChild(dialog, 1);
    dialog->cost_ = cost;
    dialog->delegate_ = delegate;
    dialog->initInfo();
    return s;
}

// The balance is read once, here; the number shown, the unlock button and the payment all work
// from this one reading.
bool MiniGamePurchasePopLayer::init() {
    if (!Layer::init()) return false;
    gems_ = amounts::owned(keys::kMyGems);
    // Starts fully black and lightens to the shared dimming level over half a second.
    backdrop_ = props::backdrop(255, 0.5f);
    addChild(backdrop_);
    return true;
}

void MiniGamePurchasePopLayer::initInfo() {
    Sprite* panel = props::panel(backdrop_, "mb.png");
    const Size p = panel->getContentSize();
    // Puts a picture at a fraction of its parent's size and returns it, so that a number can then
    // be placed on it.
    auto place = [&](Node* parent, const char* picture, float fx, float fy) {
        Sprite* s = MiniGameUtil::commonSprite(picture);
        const Size in = parent->getContentSize();
        s->setPosition(in.width * fx, in.height * fy);
        parent->addChild(s);
        return s;
    };
    auto number = [](Node* parent, const char* prefix, int value, float fx, float fy) {
        MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
        label->mapDigits(MiniGameUtil::getUICommonPath(prefix));
        label->setAnchorPoint({0.5f, 0.5f});  // the digits' own anchor, so it goes before the text
        label->setTextWithSpace(std::to_string(value), 0, MiniGameImageLabelSpriteFileType::ImageFile,
                                MiniGameImageLabelSpriteTextAlignment::Center);
        const Size in = parent->getContentSize();
        label->setPosition(in.width * fx, in.height * fy);
        parent->addChild(label);
    };
    place(panel, "ZI2.png", 0.5f, 0.84f);
    number(place(panel, "tiao1.png", 0.5f, 0.76f), "hs_", gems_, 0.55f, 0.2f);
    number(place(panel, "ZI1.png", 0.5f, 0.58f), "time_", cost_, 0.65f, 0.54f);

    MenuItemSprite* close =
        MiniGameUtil::commonButton("x1.png", "x2.png", [this](Object* s) { closeCallback(s); });
    const Size b = close->getContentSize();
    close->setPosition(p.width - b.width / 2, p.height - b.height / 2);
    MenuItemSprite* play =
        MiniGameUtil::commonButton("play1.png", "play2.png", [this](Object* s) { playCallback(s); });
    play->setPosition(p.width * 0.5f, p.height * 0.4f);
    unlock_ = MenuItemSprite::create(
        MiniGameUtil::commonSprite("unlock1.png"), MiniGameUtil::commonSprite("unlock2.png"),
        MiniGameUtil::commonSprite("unlock3.png"), [this](Object* s) { unlockCallback(s); });
    unlock_->setPosition(p.width * 0.5f, p.height * 0.2f);
    // Having exactly the cost is enough: with a cost of 5, 5 gems enable the button and 4 do not.
    unlock_->setEnabled(gems_ >= cost_);
    Menu* menu = Menu::create({close, play, unlock_});
    menu->setPosition(0, 0);
    panel->addChild(menu);
}

// Removes the parent, which is the scene node made by scene(), so the whole dialog leaves the
// game's scene. This may destroy the dialog, so callers must not use its members afterwards.
void MiniGamePurchasePopLayer::close() {
    Audio::get()->playEffect("button.wav");
    if (Node* holder = getParent()) holder->removeFromParentAndCleanup(true);
}

void MiniGamePurchasePopLayer::closeCallback(Object*) {
    if (done_) return;
    done_ = true;
    close();
}

// The members are copied to locals because close() may destroy this object before they are used.
// With 12 gems and a cost of 5, 7 are stored. The delegate is told last, so it already finds the
// new balance in the store.
void MiniGamePurchasePopLayer::unlockCallback(Object*) {
    const int cost = cost_, gems = gems_;
    MiniGamePurchaseFinishedDelegate* delegate = delegate_;
    // The balance is checked here as well as on the button, so a call with too few gems changes
    // nothing and leaves the dialog open.
    if (done_ || gems < cost) return;
    done_ = true;
    close();
    Store::get()->setInt(keys::kMyGems, gems - cost);
    Store::get()->flush();
    if (delegate) delegate->purchaseFinished(nullptr);
}

// Counts as an answer, so no payment can follow, and the delegate is not told. The hub is opened
// with false, which drops a held prop.
void MiniGamePurchasePopLayer::playCallback(Object*) {
    if (done_) return;
    done_ = true;
    Director::get()->pushScene(MiniGameMainPage::scene(4, false));
    close();
}
