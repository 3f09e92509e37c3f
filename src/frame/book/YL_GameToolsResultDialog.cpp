/*
 * Keeps the book of a level's tools: a button at the screen's edge opens a page with each tool,
 * its coin value, a tick once it is used, and a bar of coins won against the total.
 * setHavedUsedToolItemIndex adds a tool's value to the win count in the Store; ticks and bar catch
 * up at once if the book is open, otherwise at the next opening. showDialog grows the book, then
 * opened starts the progress. In final mode opened also pays the winnings into the player's coins,
 * and closing reports to the delegate.
 */
#include "frame/book/YL_GameToolsResultDialog.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/node/ProgressTimer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/DialogFrame.h"
#include "kit/MenuButton.h"
#include "kit/PopLayer.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

constexpr Color3B kInk{146, 82, 8};
// Width of the book when it is shrunk onto its button.
constexpr float kMiniatureWidth = 113;
constexpr const char* kProgressTick = "progress";

std::string fraction(int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    return text;
}

}  // namespace

// Adds both the button and the dialog itself to parent, so the caller does not attach it. Fails
// without a parent.
bool YL_GameToolsResultDialog::init(Node* parent, Vec2 bookButtonPoint, const ToolItems* tools) {
    if (!Layer::init() || !parent) return false;
    isOpen_ = finalMode_ = false;
    targetPercent_ = 0;
    tools_ = tools;
    parentNode_ = parent;
    const float S = sizeScale;

    bookButton_ =
        MenuItemImage::create("td_book1.png", "td_book2.png", [this](Object*) { showDialogMenuCallback(); });
    bookButtonMenu_ = Menu::create();
    if (bookButton_) {
        // The button sits at its menu's origin, and the menu's position places it on screen. The
        // same position is the point the book grows from and shrinks back to.
        bookButton_->setPosition(0, 0);
        bookButtonMenu_->addChild(bookButton_);
        bookButtonMenu_->setPosition(bookButton_->getContentSize().width / 2, bookButtonPoint.y);
    } else {
        bookButtonMenu_->setPosition(0, bookButtonPoint.y);
    }
    parent->addChild(bookButtonMenu_, kBookButtonZ);

    modalLayer_ = KXUI::KXPopLayer::create();
    modalLayer_->setIsSelfDismiss(false);
    modalLayer_->setVisible(false);
    dimLayer_ = dialog::dimUnderTopEdge();
    // showDialog starts the fade itself, so whatever action the dim layer arrives with is stopped.
    dimLayer_->stopAllActions();
    modalLayer_->addChild(dimLayer_);

    bookSprite_ = Sprite::create("td_book.png");
    // An empty sprite stands in for a missing picture, because the other methods use bookSprite_
    // without a null check.
    if (!bookSprite_) bookSprite_ = Sprite::create();
    bookSize_ = bookSprite_->getContentSize();
    if (bookSize_.width > 0 && bookSize_.height > 0) {
        // Anchors the book at a point 56 from its left edge and 71 from its top, so that scaling
        // happens around the spot that lies on the button. A book 565 wide would start at scale
        // 113 / 565 = 0.2.
        bookSprite_->setAnchorPoint({56 / bookSize_.width, (bookSize_.height - 71) / bookSize_.height});
        bookSprite_->setScale(kMiniatureWidth / bookSize_.width);
    }
    bookSprite_->setPosition(bookButtonMenu_->getPosition());
    bookSprite_->setVisible(false);
    modalLayer_->addChild(bookSprite_);
    addChild(modalLayer_);
    parent->addChild(this, kBookZ);

    shownCoins_ = totalCoins_ = lastStepPercent_ = 0;
    // Winnings are counted per dialog, so those left from an earlier level are cleared.
    Store::get()->setInt(keys::kWinCoins, 0);
    Store::get()->flush();

    if (tools_) {
        const bool twoColumns = tools_->size() >= 6;
        for (std::size_t i = 0; i < tools_->size(); ++i) {
            const ToolItemInfoClass* item = tools_->at(i);
            // The list ends at the first null entry. used_ then covers only the entries before it,
            // and the range check in setHavedUsedToolItemIndex keeps later indexes out.
            if (!item) break;
            addEntry(int(i), *item, twoColumns);
        }
    }

    if (auto* plaque = Sprite::create("td_coin_2.png")) {
        plaque->setPosition(364 * S, 40 * S);
        bookSprite_->addChild(plaque);
        const Size p = plaque->getContentSize();
        coinIcon_ = Sprite::create("td_coin_1.png");
        if (coinIcon_) {
            coinIcon_->setPosition(-14 * S, coinIcon_->getContentSize().height / 2);
            plaque->addChild(coinIcon_, 2);
        }
        // Made after the entries, since addEntry sums up totalCoins_.
        totalLabel_ = Label::create(fraction(0, totalCoins_), "Helvetica-Bold", 36 * S);
        totalLabel_->setColor(kInk);
        totalLabel_->setPosition(p.width / 2, p.height / 2);
        plaque->addChild(totalLabel_, 2);
        if (auto* fill = Sprite::create("td_coin_3.png")) {
            progressBar_ = ProgressTimer::create(fill);
            progressBar_->setType(ProgressTimerType::Bar);
            // Changes the bar in width only and pins it at the left, so it fills from left to
            // right.
            progressBar_->setBarChangeRate({1, 0});
            progressBar_->setMidpoint({0, 0.5f});
            progressBar_->setAnchorPoint({0, 0.5f});
            progressBar_->setPosition(16 * S, p.height / 2 - 2 * S);
            progressBar_->setPercentage(0);
            plaque->addChild(progressBar_);
        }
    }

    closeButton_ = kit::addButtonInOwnMenu(bookSprite_, "td_close_1.png", "td_close_2.png",
                                           {558 * S, 732 * S}, [this](Object*) { closeDialog(); });
    if (closeButton_) closeButton_->setVisible(false);
    return true;
}

// Must be called in index order from 0, because the flags pushed at the end are looked up by tool
// index. In two columns, tool 3 lands in the right column of the second row, at 420 and 670 - 130
// = 540; in one column it is fourth from the top, at 670 - 390 = 280.
void YL_GameToolsResultDialog::addEntry(int i, const ToolItemInfoClass& item, bool twoColumns) {
    const float S = sizeScale;
    Vec2 at = twoColumns ? Vec2{(i % 2 == 0 ? 210 : 420) * S, 670 * S - 130 * S * float(i / 2)}
                         : Vec2{290 * S, 670 * S - 130 * S * float(i)};
    if (auto* picture = Sprite::create(item.imageName)) {
        picture->setPosition(at);
        picture->setScale(0.7f);
        bookSprite_->addChild(picture);
    }
    float frameHeight = 0;
    if (auto* frame = Sprite::create("td_kuang.png")) {
        frame->setPosition(at.x + 80 * S, at.y);
        frame->setScale(0.7f);
        bookSprite_->addChild(frame, 0, kFrameTag + i);
        frameHeight = frame->getContentSize().height;
    }
    if (auto* badge = Sprite::create("td_xcoin_2.png")) {
        const Size b = badge->getContentSize();
        badge->setPosition(at.x, at.y - frameHeight / 2 - b.height / 2 + 30 * S);
        bookSprite_->addChild(badge, 0, kBadgeTag + i);
        // Added before the value label, because runTickAnimation takes the badge's first child as
        // the coin.
        if (auto* coin = Sprite::create("td_xcoin_1.png")) {
            coin->setPosition(coin->getContentSize().width / 2, b.height / 2);
            badge->addChild(coin);
        }
        auto* value = Label::create(std::to_string(item.coinValue), "Helvetica-Bold", 27 * S);
        value->setColor(kInk);
        value->setPosition(0.6f * b.width, b.height / 2);
        badge->addChild(value);
    }
    totalCoins_ += item.coinValue;
    used_.push_back(false);
    ticked_.push_back(false);
}

int YL_GameToolsResultDialog::winCoins() const { return Store::get()->getInt(keys::kWinCoins, 0); }

int YL_GameToolsResultDialog::percentOfTotal() const {
    // A book of tools worth nothing has no share to show.
    if (totalCoins_ <= 0) return 0;
    // Cut down to a whole percent: 3 coins of 7 give 42.
    return int(float(winCoins()) / float(totalCoins_) * 100);
}

void YL_GameToolsResultDialog::showTotal(int coins) {
    if (totalLabel_) totalLabel_->setString(fraction(coins, totalCoins_));
}

void YL_GameToolsResultDialog::setHavedUsedToolItemIndex(int index) {
    if (index < 0 || std::size_t(index) >= used_.size()) return;
    Store* store = Store::get();
    store->setInt(keys::kWinCoins, amounts::add(winCoins(), tools_->at(std::size_t(index))->coinValue));
    store->flush();
    if (bookButton_) {
        // Stops a spin still running from the previous tool; the new one ends at scale 1 in any
        // case.
        bookButton_->stopAllActions();
        bookButton_->runAction(sequence(rotateTo(0.3f, 720), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.0f)));
    }
    used_[std::size_t(index)] = true;
    // With the book closed only the flag is set, and startProgress brings ticks and bar up to date
    // at the next opening.
    if (isOpen_) {
        targetPercent_ = percentOfTotal();
        schedule([this](float) { progressTick(); }, kProgressTick, 1.0f / 60);
        runTickAnimation();
    }
}

void YL_GameToolsResultDialog::showDialogMenuCallback() { showDialog(finalMode_); }

void YL_GameToolsResultDialog::showDialog(bool final) {
    finalMode_ = final;
    isOpen_ = true;
    modalLayer_->setVisible(true);
    bookSprite_->setVisible(true);
    if (bookButton_) bookButton_->setVisible(false);
    // A shrink still under way must be stopped, or its closing callback would hide the book that
    // is just being opened.
    dimLayer_->stopAllActions();
    bookSprite_->stopAllActions();
    dimLayer_->runAction(fadeTo(0.3f, 150));
    // Full size, centred across the design with its bottom edge on the layer's bottom.
    const float W = kSizeDevice.width;
    const Vec2 anchor = bookSprite_->getAnchorPoint();
    // The position is that of the anchor, not of the centre. With W = 768 and a book 600 wide,
    // anchor.x is 56 / 600 and x becomes 384 - 244 = 140, which puts the left edge at 84 and the
    // right edge at 684, equally far from both sides.
    const Vec2 open{W / 2 - bookSize_.width * (0.5f - anchor.x), bookSize_.height * anchor.y};
    bookSprite_->runAction(sequence(spawn(scaleTo(0.1f, 1.0f), moveTo(0.1f, open)), scaleTo(0.1f, 1.05f),
                                    scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1.0f), call([this] { opened(); })));
}

void YL_GameToolsResultDialog::opened() {
    if (closeButton_) closeButton_->setVisible(true);
    if (finalMode_) {
        if (closeButton_) {
            closeButton_->setNormalImage("exit1.png");
            closeButton_->setSelectedImage("exit2.png");
        }
        // opened runs at each opening, so the flag makes sure the winnings are paid in only once.
        if (!banked_) {
            banked_ = true;
            Store* store = Store::get();
            store->setInt(keys::kMyCoins, amounts::add(amounts::owned(keys::kMyCoins), winCoins()));
            store->flush();
            NotificationCenter::get()->postNotification(notes::kCoinsChanged);
        }
    }
    startProgress();
}

void YL_GameToolsResultDialog::startProgress() {
    targetPercent_ = percentOfTotal();
    lastStepPercent_ = progressBar_ ? int(progressBar_->getPercentage()) : 0;
    // Percent that stands for one coin, in whole numbers and at least 1: a total of 30 gives 3, a
    // total of 250 gives 0 and is raised to 1.
    stepPercent_ = totalCoins_ > 0 ? 100 / totalCoins_ : 1;
    if (stepPercent_ == 0) stepPercent_ = 1;
    schedule([this](float) { progressTick(); }, kProgressTick, 1.0f / 60);
    runTickAnimation();
}

// Moves the bar one percent per tick and counts a coin up every stepPercent_. With 5 of 20 coins
// won, the step is 5 and the target 25: the label shows 1 to 4 at 5, 10, 15 and 20 percent, and
// the last branch sets 25 and shows 5.
void YL_GameToolsResultDialog::progressTick() {
    if (!progressBar_) {
        unschedule(kProgressTick);
        return;
    }
    const float p = progressBar_->getPercentage() + 1;
    if (p > 100) {
        unschedule(kProgressTick);
        progressBar_->setPercentage(100);
        showTotal(totalCoins_);
    } else if (int(p) < targetPercent_) {
        progressBar_->setPercentage(p);
        if (int(p) - lastStepPercent_ == stepPercent_) {
            lastStepPercent_ = int(p);
            ++shownCoins_;
            // The rounded-down step can count too fast: 30 of 30 coins at 3 percent each would
            // make 33 steps, so counts above the real winnings are not shown.
            if (shownCoins_ <= winCoins()) showTotal(shownCoins_);
        }
    } else {
        // A bar already at its target also ends here, set back to the same value after a single
        // tick.
        progressBar_->setPercentage(float(targetPercent_));
        showTotal(winCoins());
        unschedule(kProgressTick);
    }
}

// Ticks off the tools used since the last call and sends a coin from each one's badge to the
// plaque. New tools follow each other by 0.3 seconds, so the third waits 0.6. ticked_ keeps later
// calls from repeating a tool.
void YL_GameToolsResultDialog::runTickAnimation() {
    int k = 0;
    const Vec2 plaqueCoin =
        coinIcon_ ? bookSprite_->convertToNodeSpace(coinIcon_->convertToWorldSpaceAR({0, 0})) : Vec2{};
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (!used_[i] || ticked_[i]) continue;
        const float wait = 0.3f * float(k);
        if (Node* frame = bookSprite_->getChildByTag(kFrameTag + int(i))) {
            if (auto* tick = Sprite::create("td_dh.png")) {
                const Size f = frame->getContentSize();
                tick->setPosition(f.width / 2, f.height / 2);
                tick->setOpacity(0);
                tick->setScale(0);
                frame->addChild(tick);
                tick->runAction(sequence(delay(wait), spawn(fadeIn(0.1f), scaleTo(0.2f, 1.0f))));
            }
        }
        ticked_[i] = true;
        Node* badge = bookSprite_->getChildByTag(kBadgeTag + int(i));
        Node* badgeCoin = badge && !badge->getChildren().empty() ? badge->getChildren().front() : nullptr;
        if (badgeCoin) {
            if (auto* flying = Sprite::create("td_xcoin_1.png")) {
                // The badge's coin and the book have different coordinate spaces, so the point
                // goes through world space.
                flying->setPosition(
                    bookSprite_->convertToNodeSpace(badgeCoin->convertToWorldSpaceAR({0, 0})));
                flying->setOpacity(0);
                bookSprite_->addChild(flying, 10);
                const float height = 2 * flying->getContentSize().height;
                // The coin waits unseen, appears at once, flies over in one arc with five full
                // turns and then removes itself.
                flying->runAction(sequence(delay(wait), fadeTo(0, 255),
                                           spawn(rotateTo(0.4f, 1800), jumpTo(0.4f, plaqueCoin, height, 1)),
                                           removeSelf()));
            }
        }
        ++k;
    }
}

void YL_GameToolsResultDialog::closeDialog() {
    isOpen_ = false;
    if (finalMode_ && delegate_) {
        // In final mode the delegate decides what comes next, and the book is left open. Without a
        // delegate it closes as usual.
        delegate_->onAllToolsHavedUsed();
        return;
    }
    if (closeButton_) closeButton_->setVisible(false);
    shrinkOntoButton();
    unschedule(kProgressTick);
    // Jumps to the end of an unfinished count, so the next opening goes on from the true figures.
    if (progressBar_) progressBar_->setPercentage(float(targetPercent_));
    showTotal(winCoins());
    shownCoins_ = winCoins();
}

// Closes the book from outside without telling the delegate. It can come while the book is still
// growing, so the running actions are stopped first, which also keeps opened from being called.
void YL_GameToolsResultDialog::closeResultDialog() {
    isOpen_ = false;
    if (closeButton_) closeButton_->setVisible(false);
    dimLayer_->stopAllActions();
    bookSprite_->stopAllActions();
    shrinkOntoButton();
    unschedule(kProgressTick);
    if (progressBar_) progressBar_->setPercentage(float(targetPercent_));
}

void YL_GameToolsResultDialog::shrinkOntoButton() {
    dimLayer_->runAction(fadeTo(0.3f, 0));
    const float miniature = bookSize_.width > 0 ? kMiniatureWidth / bookSize_.width : 1.0f;
    bookSprite_->runAction(
        sequence(spawn(scaleTo(0.2f, miniature), moveTo(0.2f, bookButtonMenu_->getPosition())),
                 call([this] { closed(); })));
}

// Runs after the shrink, when the button takes the miniature's place again.
void YL_GameToolsResultDialog::closed() {
    modalLayer_->setVisible(false);
    bookSprite_->setVisible(false);
    if (bookButton_) bookButton_->setVisible(true);
}

// Only enables or disables the book's button; it neither opens nor closes the book.
void YL_GameToolsResultDialog::setBookIsOpen(bool enable) {
    if (bookButton_) bookButton_->setEnabled(enable);
}
