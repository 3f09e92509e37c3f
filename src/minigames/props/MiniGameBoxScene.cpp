// Laying out the reward boxes, opening the chosen one and the win.
#include "minigames/props/MiniGameBoxScene.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/platform/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/props/MiniGamePropPanel.h"
#include "shell/JQAD.h"

using namespace engine;

// The count is clamped before InitBox lays out the row, so 0 gives one box and 5 gives three.
// InitBox can't run from init, since create() finishes before the count is known.
Scene* MiniGameBoxScene::scene(int boxes) {
    Scene* s = Scene::create();
    // Pushed on its own, it dims the games' backdrop rather than an empty window.
    s->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")), -1);
    MiniGameBoxScene* layer = create();
    if (!layer) return s;
    layer->boxCount_ = std::clamp(boxes, 1, kMostBoxes);
    layer->InitBox();
    s->addChild(layer, 0);
    return s;
}

bool MiniGameBoxScene::init() {
    JQAD::showAD(false);
    // The plain layer's set-up: the back key does nothing here.
    if (!Layer::init()) return false;
    // Fades in from clear to the shared dimming level in 0.3 seconds, while the panel grows.
    backdrop_ = props::backdrop(0, 0.3f);
    addChild(backdrop_);
    bar_ = props::panel(backdrop_, "boxBar.png");
    barSize_ = bar_->getContentSize();
    Sprite* choose = MiniGameUtil::commonSprite("choose.png");
    choose->setPosition(barSize_.width * 0.5f, barSize_.height * 0.84f);
    bar_->addChild(choose);
    MenuItemSprite* done =
        MiniGameUtil::commonButton("done1.png", "done2.png", [this](Object* s) { DoneProcess(s); });
    done->setPosition(barSize_.width * 0.5f, barSize_.height * 0.18f);
    doneMenu_ = Menu::create({done});
    doneMenu_->setPosition(0, 0);
    // Done stays hidden and dead until the result is out: update shows it when the box has opened
    // and enables it only once the fade has had its time.
    doneMenu_->setVisible(false);
    doneMenu_->setEnabled(false);
    bar_->addChild(doneMenu_);
    scheduleUpdate();
    return true;
}

// Needs boxCount_ and the bar from init. The tag is what ties a box to the draw, so tags must run
// on from kFirstTag without gaps.
void MiniGameBoxScene::InitBox() {
    const float bw = barSize_.width, bh = barSize_.height;
    boxMenu_ = Menu::create();
    boxMenu_->setPosition(0, 0);
    for (int i = 0; i < boxCount_; ++i) {
        MenuItemSprite* box = MiniGameUtil::commonButton(
            "xz1.png", "xz1.png", [this](Object* s) { OpenBox(static_cast<MenuItemSprite*>(s)); });
        box->setTag(kFirstTag + i);
        box->setScale(0.5f);
        // Three boxes stand at 0.25, 0.5 and 0.75 of the bar's width; one or two boxes get their
        // own places below so that the row stays centred.
        float x = bw * 0.25f * float(i + 1);
        if (boxCount_ == 1) x = bw * 0.5f;
        if (boxCount_ == 2) x = i == 0 ? bw * 0.3f : bw * 0.7f;
        box->setPosition(x, bh * 0.3f);
        boxMenu_->addChild(box);
        boxes_.push_back(box);
    }
    bar_->addChild(boxMenu_);
    // With three boxes the tags are 10, 11 and 12, and the winner is drawn from them before the
    // child chooses.
    winningTag_ = boxCount_ == 1 ? kFirstTag : createRandomInt(kFirstTag, kFirstTag + boxCount_ - 1);
}

// Swaps the pressed button for a plain sprite that can move and animate after the whole menu is
// gone. The phase check lets one box be opened per scene.
void MiniGameBoxScene::OpenBox(MenuItemSprite* box) {
    if (phase_ != Phase::Choosing) return;
    chosen_ = MiniGameUtil::commonSprite("xz1.png");
    chosen_->setPosition(box->getPosition());
    chosen_->setScale(0.5f);
    bar_->addChild(chosen_, 1);
    // The box's position and tag are read before the menu that holds it is removed.
    won_ = box->getTag() == winningTag_;
    boxMenu_->removeFromParentAndCleanup(true);
    boxMenu_ = nullptr;
    chosen_->runAction(spawn(moveTo(0.5f, {bar_->getPositionX(), kMiniGameSizeDevice.height * 0.35f}),
                             scaleTo(0.5f, 0.85f)));
    phase_ = Phase::Moving;
    frames_ = 0;
}

// Steps through the phases by counting frames, not seconds. Each change sets frames_ back to 0, so
// the equality tests below count from the start of their own phase. At 60 frames a second, 30
// frames match the half-second move.
void MiniGameBoxScene::update(float) {
    if (phase_ == Phase::Choosing || phase_ == Phase::Done) return;
    ++frames_;
    if (phase_ == Phase::Moving && frames_ == 30) {
        Animation* frames = Animation::create();
        for (const char* f : {"xz1.png", "xz2.png", "xz3.png"})
            frames->addSpriteFrameWithFileName(MiniGameUtil::getUICommonPath(f));
        // A win plays five pictures, 0.5 seconds at 0.1 each; a loss stops after three, at 0.3
        // seconds.
        if (won_)
            for (const char* f : {"xz4.png", "xz5.png"})
                frames->addSpriteFrameWithFileName(MiniGameUtil::getUICommonPath(f));
        frames->setDelayPerUnit(0.1f);
        chosen_->runAction(animate(frames));
        phase_ = Phase::Opening;
        frames_ = 0;
    } else if (phase_ == Phase::Opening && frames_ == 30) {
        doneMenu_->setOpacity(0);
        doneMenu_->setVisible(true);
        doneMenu_->runAction(fadeTo(2, 255));
        Sprite* word = MiniGameUtil::commonSprite(won_ ? "congrat.png" : "sorry.png");
        word->setPosition(barSize_.width * 0.5f, barSize_.height * 0.72f);
        word->setOpacity(0);
        word->runAction(fadeTo(2, 255));
        bar_->addChild(word, 1);
        // The held prop is the one that MiniGameCommomPopLayer::scene put in the shared service.
        MiniGamePropInfo* prop = MiniGameSharedService::getGameInstance()->currentProp.get();
        // A win with no prop held has nothing to show or store.
        if (won_ && prop) {
            if (Sprite* prize = Sprite::create(prop->getPicName())) {
                prize->setPosition(barSize_.width * 0.5f, barSize_.height * 0.5f);
                prize->setOpacity(0);
                prize->setScale(0.05f);
                prize->runAction(spawn(fadeTo(2, 255), scaleTo(2, 1)));
                bar_->addChild(prize, 2);
            }
            // Stored as soon as the prize is revealed, so the win doesn't depend on the done
            // button being pressed. It is also stored when the prize picture can't be loaded.
            Store::get()->setBool(prop->getKeyName(), true);
            Store::get()->flush();
        }
        chosen_->runAction(fadeOut(1));
        phase_ = Phase::Shown;
        frames_ = 0;
    } else if (phase_ == Phase::Shown && frames_ == 120) {
        phase_ = Phase::Done;
        doneMenu_->setEnabled(true);
    }
}

// Ignored until update reaches Done. A loss pops just this scene and returns to the one beneath; a
// win pops that one too, and logs the unlock.
void MiniGameBoxScene::DoneProcess(Object*) {
    if (phase_ != Phase::Done) return;
    Director* d = Director::get();
    d->popScene();
    if (!won_) return;
    d->popScene();
    JQAD::endFlurryTimedEvent("MiniGames");
    JQAD::logFlurryEvent("UnlockKeySuccessful!");
}
