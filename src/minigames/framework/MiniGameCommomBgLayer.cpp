// Building the heads-up bar and drawing its numbers.
#include "minigames/framework/MiniGameCommomBgLayer.h"

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/MenuButton.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

// Builds the bar once, then redraws its numbers from stored values: the game hands in seconds and
// score, and update() passes them to the digit labels. Both arguments are stored before init(),
// which reads them to decide on the clock and to fill the first digits. The result of init() is
// ignored, so the caller gets a bar either way. The pause button pushes the pause scene and raises
// a flag that this class doesn't lower by itself; setPaused() does that.
MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool showTimer, int seconds) {
    auto* bar = new MiniGameCommomBgLayer();
    bar->showTimer_ = showTimer;
    bar->seconds_ = seconds;
    bar->autorelease();
    bar->init();
    return bar;
}

Scene* MiniGameCommomBgLayer::scene() { return Scene::create(); }

// Needs uiLayer_ to exist. The digits are mapped before the text is set, since the text is laid
// out from the mapped pictures.
MiniGameImageLabelSprite* MiniGameCommomBgLayer::makeDigits(float x, float y, int value) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits(MiniGameUtil::getUICommonPath("time_"));
    label->setPosition(x, y);
    label->setTextWithSpace(MiniGameUtil::convertIntToString(value), 0,
                            MiniGameImageLabelSpriteFileType::ImageFile,
                            MiniGameImageLabelSpriteTextAlignment::Left);
    uiLayer_->addChild(label);
    return label;
}

bool MiniGameCommomBgLayer::init() {
    JQAD::showAD(true);
    if (!Layer::init()) return false;
    layoutSize_ = kMiniGameSizeDevice;
    const float W = layoutSize_.width, H = layoutSize_.height;
    uiLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(uiLayer_, layoutSize_);
    addChild(uiLayer_, 5);

    MiniGameUtil::addTopStrip(uiLayer_, "ui_ad.png", layoutSize_);
    MiniGameUtil::addTopStrip(uiLayer_, "ui_add.png", layoutSize_, dynamicValue(50));
    Sprite* topBar = MiniGameUtil::addTopStrip(uiLayer_, "gamebar1.png", layoutSize_, dynamicValue(70));
    const Size barSize = topBar->getContentSize();

    const float drop = dynamicValue(20);
    if (showTimer_) {
        Sprite* clock = MiniGameUtil::commonSprite("clock.png");
        const Size c = clock->getContentSize();
        clock->setPosition(c.width / 2, H * 0.845f - drop);
        uiLayer_->addChild(clock);
        secondsLabel_ = makeDigits(c.width * 1.05f, H * 0.82f - drop, seconds_);
    }
    Sprite* caption = MiniGameUtil::commonSprite("sc.png");
    caption->setPosition(W * 0.45f, H * 0.84f - drop);
    uiLayer_->addChild(caption);
    scoreLabel_ = makeDigits(W * 0.55f, H * 0.82f - drop, score_);

    // Prop and target are read once, here; update() doesn't touch this label, so a later change of
    // targetScore won't show.
    if (MiniGameSharedService::getGameInstance()->currentProp) {
        Sprite* targetBar = MiniGameUtil::commonSprite("targetbar.png");
        const float th = targetBar->getContentSize().height;
        const float y = H - dynamicValue(78) - (barSize.height + th) / 2;
        targetBar->setPosition(W / 2, y);
        targetBar->setOpacity(200);
        uiLayer_->addChild(targetBar);
        targetLabel_ = makeDigits(W / 2, y - th * 0.3f, targetScore);
        // Lays the same number out again about the middle, as makeDigits() aligns left. The label
        // doesn't skip this call because the alignment differs.
        targetLabel_->setTextWithSpace(MiniGameUtil::convertIntToString(targetScore), 0,
                                       MiniGameImageLabelSpriteFileType::ImageFile,
                                       MiniGameImageLabelSpriteTextAlignment::Center);
    }

    auto* pause =
        MiniGameUtil::commonButton("pause1.png", "pause2.png", [this](Object* sender) { Pause(sender); });
    // Measured in the top bar's own space, because the button's menu is added to that bar and not
    // to uiLayer_.
    pause->setPosition(barSize.width - pause->getContentSize().width / 2, barSize.height * 0.6f);
    kit::addInOwnMenu(topBar, pause);

    scheduleUpdate();
    return true;
}

// A negative value is stored but not drawn, so the label keeps its last number.
void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    seconds_ = seconds;
    score_ = score;
}

void MiniGameCommomBgLayer::update(float) {
    constexpr auto kLeft = MiniGameImageLabelSpriteTextAlignment::Left;
    constexpr auto kFile = MiniGameImageLabelSpriteFileType::ImageFile;
    if (showTimer_ && seconds_ >= 0 && secondsLabel_) {
        // Ticks once for each new low. Starting from 11, the values 12 and 11 are silent, 10
        // ticks, further frames at 10 are silent and 9 ticks again. Going back up to 10 stays
        // silent.
        if (seconds_ < lowestSeconds_) {
            Audio::get()->playEffect("counter.mp3");
            lowestSeconds_ = seconds_;
        }
        secondsLabel_->setTextWithSpace(MiniGameUtil::convertIntToString(seconds_), 0, kFile, kLeft);
    }
    if (score_ >= 0) scoreLabel_->setTextWithSpace(MiniGameUtil::convertIntToString(score_), 0, kFile, kLeft);
}

void MiniGameCommomBgLayer::Pause(Object*) {
    // Silences the game first; in the other order this would cut off the button's own click.
    Audio::get()->stopAllEffects();
    Audio::get()->playEffect("button.wav");
    Director::get()->pushScene(MiniGamePause::scene());
    paused_ = true;
}
