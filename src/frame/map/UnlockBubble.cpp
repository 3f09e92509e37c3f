// The level map's unlock bubble: beside the level the car waits at, the next
// level's number and picture and a button with its price, which opens the level
// payment; a payment that goes through pops the bubble and starts the drive.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/map/MapTables.h"
#include "frame/map/ORB_SelectLevelScene.h"
#include "kit/MenuButton.h"
#include "kit/Utilities.h"
#include "shell/StoredKeys.h"

using namespace engine;
using namespace map_tables;

namespace {

// The result is cut to 31 characters plus the terminator, which is ample for the short picture
// names and prices built here.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The font size is cut to a whole number and the text box follows from it: at s = 1.5, 25 * 1.5 =
// 37.5 becomes 37, and the box is 111 by 44.4. The anchor is the lower left corner, so callers
// give the point where the price begins.
Label* priceLabel(int amount, float s) {
    const float f = float(int(25 * s));
    auto* label = Label::create(numbered("%d", amount), "Helvetica-Bold", f, {f * 3, f * 1.2f},
                                TextAlignment::Left, VerticalTextAlignment::Center);
    label->setColor({255, 255, 0});
    label->setAnchorPoint({0, 0});
    return label;
}

}  // namespace

// Does nothing while a bubble is already up, so repeated calls don't stack bubbles. Level 1 has
// none, hence kBubbles starts at level 2: level 2 reads entry 0 and kLevels reads entry kLevels -
// 2. The range check must stay ahead of that lookup.
void ORB_SelectLevelScene::initQiPao(int level) {
    if (bubble_ || level < 2 || level > kLevels) return;
    const float s = mapScale_;
    const BubblePlace& place = kBubbles[level - 2];

    bubble_ = Sprite::create("qipao.png");
    if (!bubble_) return;
    bubble_->setAnchorPoint(place.anchor);
    bubble_->setPosition(place.position * s);
    map_->addChild(bubble_, 4);
    bubble_->setOpacity(0);
    const Size outer = bubble_->getContentSize();

    if (Sprite* inner = Sprite::create("qipao.png")) {
        inner->setPosition(outer.width * 0.5f, outer.height * 0.5f);
        // The flip goes on this inner copy and not on bubble_, because the title, picture and
        // button are children of bubble_ and would be mirrored with it. The glow is a child of the
        // copy, so it turns along.
        if (place.flip == BubbleFlip::Mirror) inner->setScaleX(-1);
        if (place.flip == BubbleFlip::UpsideDown) inner->setScaleY(-1);
        bubble_->addChild(inner, 0);
        if (Sprite* glow = Sprite::create("qipao1.png")) {
            const Size size = inner->getContentSize();
            glow->setPosition(size.width * 0.5f, size.height * 0.5f);
            inner->addChild(glow, 0);
            glow->runAction(repeatForever(sequence(fadeOut(0.4f), fadeIn(0.4f))));
        }
    }

    Sprite* title = Sprite::create(numbered("T%d.png", level));
    if (title) {
        title->setPosition(Vec2{74, level == 6 ? 166.f : 163.f} * s);
        bubble_->addChild(title, 2);
        if (Sprite* picture = Sprite::create(numbered("z%d.png", level))) {
            // The picture overlaps the title by a tenth of its own width. With a title 60 wide
            // centred at 74 and a picture 50 wide, the centre is 74 + 30 + 20 = 124, so the
            // picture starts at 99 while the title ends at 104.
            picture->setPosition(title->getPositionX() + 0.5f * title->getContentSize().width +
                                     0.4f * picture->getContentSize().width,
                                 title->getPositionY());
            bubble_->addChild(picture, 0);
        }
    }

    auto* button = kit::addButtonInOwnMenu(bubble_, "ul1.png", "ul2.png", {},
                                           [this](Object* sender) { unlockClick(sender); });
    if (!button) return;
    const Size b = button->getContentSize();
    // The tag carries the level to unlockClick, which has nothing else to tell it what is being
    // bought.
    button->setTag(level);
    button->setPosition(0.5f * outer.width, (level == 6 ? 30 : 28) * s + 0.5f * b.height);

    if (Sprite* unlock = Sprite::create("unlock.png")) {
        unlock->setAnchorPoint({0.5f, 1});
        unlock->setPosition(0.5f * b.width, 4 * s + 0.5f * b.height);
        button->addChild(unlock, 0);
    }
    const int gems = KXUtilities::getLevelUpNeedGems(level);
    // The prices show even while a currency picture is missing.
    Sprite* coin = Sprite::create("dajinbi.png");
    // This point is the coin's lower right corner, and the price is placed from it. Without gems
    // the coin ends just left of the middle; with gems both prices must fit, so it moves left. A
    // coin 40 wide then ends at 48 and, drawn at 0.7, starts at 20.
    Vec2 coinAt{gems > 0 ? 0.0f : 0.46f * b.width, 0.5f * b.height - 4 * s};
    if (coin) {
        coin->setAnchorPoint({1, 0});
        coin->setScale(0.7f);
        if (gems > 0) coinAt.x = 1.2f * coin->getContentSize().width;
        coin->setPosition(coinAt);
        button->addChild(coin, 0);
    }
    Label* coins = priceLabel(KXUtilities::getLevelUpNeedCoins(level), s);
    coins->setPosition(gems > 0 ? coinAt.x - 8 * s : coinAt.x, coinAt.y + 6 * s);
    button->addChild(coins, 0);
    if (gems > 0) {
        // Again the picture's right edge; the gem price starts 6 * s to the left of it and so
        // slightly overlaps the gem.
        const Vec2 gemAt{0.67f * b.width, 0.5f * b.height - 4 * s};
        if (Sprite* gem = Sprite::create("gem1.png")) {
            gem->setAnchorPoint({1, 0});
            gem->setScale(0.7f);
            gem->setPosition(gemAt);
            button->addChild(gem, 0);
        }
        Label* price = priceLabel(gems, s);
        price->setPosition(gemAt.x - 6 * s, gemAt.y + 6 * s);
        button->addChild(price, 0);
    }
    // Scaling bubble_ itself makes the button and prices pulse with it, in a cycle of 1.6 seconds.
    bubble_->runAction(repeatForever(sequence(scaleTo(0.8f, 0.9f), scaleTo(0.8f, 1.0f))));
}

// The level is noted before the dialog opens because upLevelSuccess takes no argument and reads it
// from levelBeingUnlocked_. The dialog is added to the running scene, not to the map, so it does
// not move or scale with the map.
void ORB_SelectLevelScene::unlockClick(Object* sender) {
    Audio::get()->playEffect("sub_button.wav", false);
    levelBeingUnlocked_ = static_cast<Node*>(sender)->getTag();
    YL_LevelUpDialog* dialog = YL_LevelUpDialog::create();
    if (!dialog) return;
    dialog->setLevelUpDialogDelegate(this);
    Director::get()->getRunningScene()->addChild(dialog, kLevelUpDialogZ);
}

void ORB_SelectLevelScene::upLevelSuccess() {
    if (bubble_) {
        bubble_->removeFromParentAndCleanup(true);
        // initQiPao returns early while bubble_ is set, so it has to be cleared here before the
        // bubble for the following level can be built.
        bubble_ = nullptr;
    }
    // The range check protects the key table, which is indexed by the level itself, unlike
    // kBubbles with its offset of 2.
    if (levelBeingUnlocked_ >= 2 && levelBeingUnlocked_ <= kLevels)
        Store::get()->setBool(keys::kLevelUnlocked[levelBeingUnlocked_], true);
    // The target has to be in place before the drive is started.
    targetLevel_ = levelBeingUnlocked_;
    carStartMove();
}
