/*
 * Shows a data source's items page by page on a board, with arrows and a close button placed by
 * style. Entering the stage builds the controls once and then calls reloadData(), which throws
 * away the rows and rebuilds them for the current page. Arrow presses change the page and reload;
 * item presses are turned back into an index over all pages. Closing removes the board's parent,
 * so the board needs a container of its own.
 */
#include "kit/spare/PopupSprite.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace {

// Where a style puts its close button and its arrows, and how it lays out rows.
struct Style {
    const char* close;
    const char* closePressed;
    Vec2 closeAt;           // fractions of the board
    const char* arrows[4];  // left, left pressed, right, right pressed
    // When false, the arrow menu is neither aligned nor positioned, and the two fields below are
    // not read.
    bool placesArrows;
    float arrowSpacing;
    Vec2 arrowsAt;
};

const Style& styleFor(int style) {
    static const Style kStyles[] = {
        // any other style
        {"ui_button_gb.png",
         "ui_button_gb.png",
         {0.5f, 0.32f},
         {"ui_zan.png", "ui_zan1.png", "ui_yan.png", "ui_yan1.png"},
         false,
         0,
         {}},
        {"ui_button_x.png",
         "ui_button_x1.png",
         {0.94f, 0.97f},
         {"ui_button_y.png", "ui_button_y1.png", "ui_button_r.png", "ui_button_r1.png"},
         true,
         246,
         {0.5f, 0.14f}},
        {"ui_button_x.png",
         "ui_button_x1.png",
         {0.95f, 0.95f},
         {"ui_button_y.png", "ui_button_y1.png", "ui_button_r.png", "ui_button_r1.png"},
         true,
         195,
         {0.5f, 0.03f}},
        {"ui_button_gb.png",
         "ui_button_gb.png",
         {0.5f, 0.32f},
         {"ui_zan.png", "ui_zan1.png", "ui_yan.png", "ui_yan1.png"},
         true,
         320,
         {0.5f, 0.38f}},
    };
    // Styles 1 to 3 match their row in the table; any other number falls back to row 0.
    return kStyles[style >= 1 && style <= 3 ? style : 0];
}

}  // namespace

// The sprite comes back autoreleased, so the caller must add it to a parent or retain it. A board
// that fails to load is deleted directly, as it is not in the pool yet.
PopupSprite* PopupSprite::spriteWithFile(const std::string& board, int style) {
    auto* s = new PopupSprite();
    s->style_ = style;
    if (!s->initWithFile(board)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

void PopupSprite::onEnter() {
    Sprite::onEnter();
    // The close menu doubles as the mark that the controls exist, while the data is read afresh on
    // every entry.
    if (!closeMenu_) buildControls();
    reloadData();
}

void PopupSprite::buildControls() {
    const Size s = getContentSize();
    const Style& st = styleFor(style_);
    closeMenu_ = Menu::create();
    if (auto* close = MenuItemImage::create(st.close, st.closePressed, [this](Object*) { popBack(); }))
        closeMenu_->addChild(close);
    closeMenu_->setPosition(s.width * st.closeAt.x, s.height * st.closeAt.y);
    // Controls lie at z 20, above the rows at z 0.
    addChild(closeMenu_, 20);

    left_ = MenuItemImage::create(st.arrows[0], st.arrows[1], [this](Object*) { clickLeft(); });
    right_ = MenuItemImage::create(st.arrows[2], st.arrows[3], [this](Object*) { clickRight(); });
    arrowMenu_ = Menu::create();
    if (left_) arrowMenu_->addChild(left_);
    if (right_) arrowMenu_->addChild(right_);
    if (st.placesArrows) {
        arrowMenu_->alignItemsHorizontally(st.arrowSpacing);
        arrowMenu_->setPosition(s.width * st.arrowsAt.x, s.height * st.arrowsAt.y);
    }
    addChild(arrowMenu_, 20);
}

void PopupSprite::reloadData() {
    for (Menu* row : rows_) row->removeFromParentAndCleanup(true);
    rows_.clear();
    buttons_.clear();
    // Without a data source the board is left without rows, and the arrows keep their last
    // visibility.
    if (!dataSource_) return;

    const int k = dataSource_->numberOfCupsInPage(this);
    const int n = std::max(0, dataSource_->numberOfCups(this));
    // With no room on a page the board stays empty.
    pageCount_ = k > 0 ? n / k + (n % k != 0) : 0;
    // Keeps the page valid when the list has shrunk: on page 2 with only one page left, it goes
    // back to page 0.
    page_ = std::clamp(page_, 0, std::max(0, pageCount_ - 1));
    // Only a last, partly filled page holds the remainder. With 20 items and 8 a page there are 3
    // pages, holding 8, 8 and 4.
    const int onPage = k <= 0 ? 0 : (n % k != 0 && page_ == n / k) ? n % k : std::min(k, n);

    for (int i = 0; i < onPage; ++i) {
        const int index = i + k * page_;
        auto* button = MenuItemImage::create(dataSource_->cupImageName(this, 0, index),
                                             dataSource_->cupImageName(this, 1, index),
                                             [this](Object* sender) { clickCupMenuItem(sender); });
        if (!button) continue;
        // The tag keeps the place on the page even when an earlier button could not be made, so a
        // press still finds the right item.
        button->setTag(kFirstCupTag + i);
        buttons_.push_back(button);
        dataSource_->configureCupItem(this, button, index);
    }

    const Size s = getContentSize();
    int perRow = 0;
    float rowLift = 0, spacing = 0;
    switch (style_) {
        case 1:
            perRow = 4, rowLift = 10, spacing = 0;
            break;
        case 3:
            perRow = 4, rowLift = 55, spacing = 5;
            break;
        case 2:
            // Nine to a page makes a 3 by 3 block; other page sizes go in pairs.
            perRow = k == 9 ? 3 : 2, rowLift = 0, spacing = 0;
            break;
        default:
            break;
    }
    if (perRow > 0 && !buttons_.empty()) {
        // Rounds up, then spreads the rows over a height of 260. Seven buttons at 4 a row give 2
        // rows and a gap of 86, so in style 1 they sit 54 above and 32 below the board's centre.
        const int rowCount = (int(buttons_.size()) + perRow - 1) / perRow;
        const int gap = 260 / (rowCount + 1);
        for (int j = 0; j < rowCount; ++j) {
            std::vector<MenuItem*> items;
            for (int i = j * perRow; i < std::min(int(buttons_.size()), (j + 1) * perRow); ++i)
                items.push_back(buttons_[i]);
            Menu* row = Menu::createWithArray(items);
            row->alignItemsHorizontally(spacing);
            row->setPosition(s.width * 0.5f, s.height * 0.5f + 130 - float(gap) - float(j * gap) + rowLift);
            addChild(row, 0);
            rows_.push_back(row);
        }
    }
    if (left_) left_->setVisible(page_ > 0);
    // Also hidden when there are no pages, since 0 is not below -1.
    if (right_) right_->setVisible(page_ < pageCount_ - 1);
}

// The rows are rebuilt before the data source is told, so it sees the new page. The arrows sit in
// a menu of their own, which a reload leaves in place.
void PopupSprite::clickLeft() {
    if (page_ <= 0) return;
    --page_;
    reloadData();
    if (dataSource_) dataSource_->didClickCupButton(this, PopupSpriteDataSource::kLeft);
}

void PopupSprite::clickRight() {
    if (page_ >= pageCount_ - 1) return;
    ++page_;
    reloadData();
    if (dataSource_) dataSource_->didClickCupButton(this, PopupSpriteDataSource::kRight);
}

void PopupSprite::clickCupMenuItem(Object* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || !dataSource_) return;
    Ref<PopupSprite> keep(this);  // alive until the data source has heard the press
    // Reverses the tagging in reloadData(): second button, page 2, 8 a page gives 17. The page
    // size is asked for again, so it must not have changed since the last reload.
    const int index = item->getTag() + page_ * dataSource_->numberOfCupsInPage(this) - kFirstCupTag;
    // These two styles close on a choice, before the data source hears of it; the others stay
    // open.
    if (style_ == 1 || style_ == 3) closeCupMenu();
    dataSource_->didSelectCup(this, index);
}

// Slides up to the design height in 0.2 s, keeping its x, and only then closes.
void PopupSprite::popBack() {
    runAction(sequence(moveTo(0.2f, {getPosition().x, kSizeDevice.height}), call([this] { clickClose(); })));
}

void PopupSprite::clickClose() {
    // Removing the container may drop the last reference to the board, yet the data source is
    // still handed it afterwards.
    Ref<PopupSprite> keep(this);
    PopupSpriteDataSource* source = dataSource_;
    closeCupMenu();
    if (source) source->didClickCupButton(this, PopupSpriteDataSource::kClose);
}

void PopupSprite::closeCupMenu() {
    if (Node* container = getParent()) container->removeFromParentAndCleanup(true);
}
