/*
 * Shows the offer box over a dimmed layer and fills it in once the offer wall has answered.
 * Entering the stage builds the waiting look, starts a timer and sends the request. Each tick goes
 * through JQSpread::checkRewardResult, which watches a flag in GameSharedService; when it is set,
 * the polling stops, the offer is copied into the view, the shared fields are reset, and the box
 * changes to the download or the failure look. Closing removes the layer with the box and cancels
 * the request.
 */
#include "kit/spare/RewardDownloadView.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"
#include "engine/text/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/PictureSprite.h"
#include "kit/PopLayer.h"
#include "kit/Utilities.h"
#include "kit/spare/SpriteWeb.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"
#include "shell/JQSpread.h"

using namespace engine;

namespace {
// Names the timer for both schedule and unschedule, so the two must use the same key.
constexpr const char* kPollKey = "checkForDownloadInfo";
constexpr const char* kNoOffer = "No App Available for Download Now!";
}  // namespace

void JQSpread::showRewardDownloadViewWithKeyAndName(const char* key, const char* name,
                                                    const char* priceText) {
    Scene* running = Director::get()->getRunningScene();
    KXUI::KXPopLayer* layer = KXUI::KXPopLayer::create();
    KXRewardDownloadView* view = KXRewardDownloadView::spriteWithFileName("rew_ui_bgt.png");
    if (!running || !layer || !view) return;
    layer->setIsSelfDismiss(false);
    KXUtilities::scaleLayerToLeftbottom(layer, kSizeDevice);
    running->addChild(layer, 10);
    layer->setColor({0, 0, 0});
    layer->setOpacity(0);

    const Size s = layer->getContentSize();
    view->setPosition(s.width * 0.5f, s.height * 0.5f);
    // The texts must be set before addChild: the layer is already in the running scene, and the
    // view's onEnter reads the name for its title and the price for its request. Null becomes an
    // empty string, since a std::string can't be assigned from null.
    view->setDollar(priceText ? priceText : "");
    view->setKey(key ? key : "");
    view->setName(name ? name : "");
    layer->addChild(view);
    // Pops in from almost nothing: 0.3 s up to 1.1 times its size, then 0.1 s back to normal,
    // while the black layer fades to opacity 100.
    view->setScale(0.01f);
    view->runAction(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.1f, 1)));
    layer->runAction(fadeTo(0.3f, 100));
}

void JQSpread::checkRewardResult(KXRewardDownloadView* view) {
    GameSharedService* state = GameSharedService::getGameInstance();
    // Until the answer is there, each poll ends here. The acquire load keeps the reads of the
    // offer fields below from moving ahead of the flag.
    if (!state->rewardResponseArrived.load(std::memory_order_acquire)) return;
    view->stopPolling();
    const bool available = state->rewardAvailable.load();
    // The view takes its own copies here, because the shared strings are cleared just below.
    if (available)
        view->setOffer(state->rewardText, state->rewardIconUrl, state->rewardOpenArg1, state->rewardOpenArg2,
                       state->rewardOpenArg3);
    // Resets the shared state for the next request; a flag left set would make the next box take
    // this old answer on its first poll.
    state->rewardResponseArrived.store(false);
    state->rewardAvailable.store(false);
    state->rewardIconUrl.clear();
    state->rewardText.clear();
    state->rewardOpenArg1.clear();
    state->rewardOpenArg2.clear();
    state->rewardOpenArg3.clear();
    // Uses the value read earlier, as the shared flag has already been lowered.
    if (available)
        view->loadDownloadUI();
    else
        view->loadFailedUI();
}

KXRewardDownloadView* KXRewardDownloadView::spriteWithFileName(const std::string& file) {
    return spriteFromPicture<KXRewardDownloadView>(file);
}

// Empties the price, so it has to run before setDollar.
void KXRewardDownloadView::initSprite() {
    price_.clear();
    loading_ = nullptr;
}

void KXRewardDownloadView::setOffer(std::string text, std::string iconUrl, std::string arg1, std::string arg2,
                                    std::string arg3) {
    offerText_ = std::move(text);
    iconUrl_ = std::move(iconUrl);
    arg1_ = std::move(arg1);
    arg2_ = std::move(arg2);
    arg3_ = std::move(arg3);
}

void KXRewardDownloadView::onEnter() {
    Sprite::onEnter();
    // Entering the stage again must neither add the children twice nor send a second request.
    if (built_) return;
    built_ = true;
    const Size s = getContentSize();
    const Size design = kSizeDevice;

    message_ = Sprite::create("rew_ui_msd.png");
    if (message_) {
        message_->setPosition(s.width * 0.5f, s.height * 0.75f + design.width * 0.03125f);
        addChild(message_, 20);
        title_ = LabelBMFont::create("Download this app to unlock " + name_, "rew_title_font.fnt");
        if (title_) {
            const Size m = message_->getContentSize();
            title_->setPosition(m.width * 0.5f, m.height * 0.5f);
            title_->setScale(KXUtilities::shouldShowHighRetinaImages() ? 0.7f : 0.35f);
            message_->addChild(title_);
        }
    }
    if (auto* close = MenuItemImage::create("rew_ui_gbbtn.png", "rew_ui_gbbtn_1.png", "rew_ui_gbbtn_1.png",
                                            [this](Object*) { clickCloseButton(); })) {
        Menu* menu = Menu::create({close});
        const Size b = close->getContentSize();
        // Half a button in from the top right corner, then raised by a sixteenth of the design
        // height.
        menu->setPosition(s.width - b.width * 0.5f, s.height - b.height * 0.5f + design.height * 0.0625f);
        addChild(menu, 100);
    }
    loading_ = Sprite::create("gt_zr1.png");
    if (loading_) {
        loading_->setPosition(s.width * 0.5f, s.height * 0.5f);
        addChild(loading_, 0);
    }
    schedule([this](float dt) { checkForDownloadInfo(dt); }, kPollKey, kPollInterval);
    JQSpread::loadRewardRequest(price_.c_str());
}

void KXRewardDownloadView::checkForDownloadInfo(float) {
    // At 30 degrees every 0.08 s the wheel goes round in 12 polls, about a second. It turns before
    // the check, since the check may remove it.
    if (loading_) loading_->setRotation(loading_->getRotation() - 30);
    JQSpread::checkRewardResult(this);
}

void KXRewardDownloadView::stopPolling() { unschedule(kPollKey); }

void KXRewardDownloadView::loadFailedUI() {
    if (loading_) loading_->removeFromParentAndCleanup(true);
    // Cleared with the removal, so later code that tests loading_ doesn't touch a wheel that has
    // left the tree.
    loading_ = nullptr;
    if (title_) title_->setString(kNoOffer);
    const Size s = getContentSize();
    // No icon or button follows in this case, so the message moves from the upper part to the
    // middle.
    if (message_) message_->setPosition(s.width * 0.5f, s.height * 0.5f);
}

void KXRewardDownloadView::loadDownloadUI() {
    const Size s = getContentSize();
    // Doubles the font size and the fixed offsets for high-resolution pictures: the text is 32
    // instead of 16.
    const float d = KXUtilities::shouldShowHighRetinaImages() ? 2 : 1;
    if (loading_) loading_->removeFromParentAndCleanup(true);
    loading_ = nullptr;

    if (auto* icon =
            KXUI::KXSpriteWeb::create(iconUrl_.c_str(), "rew_ui_icond.png", nullptr, nullptr, false)) {
        icon->setPosition(s.width * 0.5f, s.height * 0.5f);
        addChild(icon, 1);
    }
    if (Sprite* frame = Sprite::create("rew_ui_bgtm.png")) {
        frame->setPosition(s.width * 0.5f, s.height * 0.5f);
        // Drawn over the icon at 1 but under the text and button at 20, so the frame can cover the
        // icon's edges.
        addChild(frame, 10);
    }
    if (Label* text = Label::create(offerText_, "Arial", 16 * d)) {
        text->setColor({235, 235, 235});
        text->setPosition(s.width * 0.5f, s.height * 0.25f + 20 * d);
        addChild(text, 20);
    }
    if (auto* download = MenuItemImage::create("rew_ui_xzbtn.png", "rew_ui_xzbtn_1.png",
                                               [this](Object*) { clickDownloadButton(); })) {
        Menu* menu = Menu::create({download});
        // In a box 400 high with d = 1, the button sits at 80 - 10 = 70 and the text above it at
        // 100 + 20 = 120.
        menu->setPosition(s.width * 0.5f, s.height / 5 - 10 * d);
        addChild(menu, 20);
    }
    engine::debugLog("---------------------%f---------------", s.width);
}

// The button exists only after loadDownloadUI, so setOffer has already filled the arguments. The
// box stays open.
void KXRewardDownloadView::clickDownloadButton() {
    JQSpread::openUrl(arg1_.c_str(), arg3_.c_str(), arg2_.c_str(), key_.c_str(), name_.c_str());
}

void KXRewardDownloadView::clickCloseButton() {
    Ref<KXRewardDownloadView> keep(this);  // the button's own menu goes with it
    stopPolling();
    // The parent is the pop layer, so the dimming goes together with the box.
    if (Node* layer = getParent()) layer->removeFromParentAndCleanup(true);
    JQSpread::cancleRewardRequest();
}
