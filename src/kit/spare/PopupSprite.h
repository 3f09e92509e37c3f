// A pop-up board of picture buttons shown a page at a time, with arrows to
// turn pages and a close button; a data source supplies the buttons and hears
// the presses. The board's container is removed when it closes.
#pragma once

#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
}  // namespace engine

class PopupSprite;

class PopupSpriteDataSource {
public:
    enum ButtonCode { kClose = 0, kLeft = 1, kRight = 2 };
    virtual ~PopupSpriteDataSource() = default;
    virtual int numberOfCups(PopupSprite* board) = 0;
    virtual int numberOfCupsInPage(PopupSprite* board) = 0;
    // The normal picture when selected is 0, the pressed one when 1.
    virtual std::string cupImageName(PopupSprite* board, int selected, int index) = 0;
    virtual void configureCupItem(PopupSprite* board, engine::MenuItem* item, int index) = 0;
    virtual void didSelectCup(PopupSprite* board, int index) = 0;
    virtual void didClickCupButton(PopupSprite* board, int code) = 0;
};

class PopupSprite : public engine::Sprite {
public:
    static constexpr int kFirstCupTag = 100;
    static PopupSprite* spriteWithFile(const std::string& board, int style);

    void setDataSource(PopupSpriteDataSource* d) { dataSource_ = d; }
    PopupSpriteDataSource* getDataSource() const { return dataSource_; }
    void reloadData();
    void clickLeft();
    void clickRight();
    void clickCupMenuItem(engine::Object* sender);
    void popBack();
    void clickClose();
    void closeCupMenu();
    void changeCupNames() {}

    int getPageCount() const { return pageCount_; }
    int getCurrentPage() const { return page_; }
    const engine::RefVector<engine::MenuItem>& getButtons() const { return buttons_; }
    const engine::RefVector<engine::Menu>& getRowMenus() const { return rows_; }
    engine::MenuItem* getLeftArrow() const { return left_; }
    engine::MenuItem* getRightArrow() const { return right_; }

    void onEnter() override;
    const char* className() const override { return "PopupSprite"; }

private:
    void buildControls();

    PopupSpriteDataSource* dataSource_ = nullptr;
    int pageCount_ = 0, page_ = 0;
    int style_ = 0;
    engine::Menu* arrowMenu_ = nullptr;  // children
    engine::MenuItem* left_ = nullptr;
    engine::MenuItem* right_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    engine::RefVector<engine::MenuItem> buttons_;
    engine::RefVector<engine::Menu> rows_;
};
