// A level's tool book: a small book button at the left edge that opens a page
// listing the level's tools with their coins, a tick for each tool used and a
// bar of the coins won against the level's total. It counts the level's
// winnings as the tools are used; opened in final mode at the end of the level
// it banks them and its close button becomes the way out of the level.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class ProgressTimer;
class Sprite;
}  // namespace engine
namespace KXUI {
class KXPopLayer;
}

// One tool's line in the book; the level fills the fields.
class ToolItemInfoClass : public engine::Object {
public:
    static ToolItemInfoClass* create() { return engine::create<ToolItemInfoClass>(); }
    bool init() { return true; }

    std::string imageName;
    int coinValue = 0;
    bool toolFlag = false;
};

using ToolItems = engine::RefVector<ToolItemInfoClass>;

class YL_GameToolsResultDialogDelegate {
public:
    virtual void onAllToolsHavedUsed() = 0;

protected:
    ~YL_GameToolsResultDialogDelegate() = default;
};

class YL_GameToolsResultDialog : public engine::Layer {
public:
    static constexpr int kBookZ = 200, kBookButtonZ = 201;
    static constexpr int kFrameTag = 300, kBadgeTag = 400;

    // The book goes onto parent at z 200 and its button at z 201. The items stay
    // the caller's and must outlive the book.
    static YL_GameToolsResultDialog* AddToolsResultDialogToParentNode(engine::Node* parent,
                                                                      engine::Vec2 bookButtonPoint,
                                                                      const ToolItems* tools) {
        return engine::create<YL_GameToolsResultDialog>(parent, bookButtonPoint, tools);
    }
    using Layer::init;
    virtual bool init(engine::Node* parent, engine::Vec2 bookButtonPoint, const ToolItems* tools);

    void setGameToolsResultDialogDelegate(YL_GameToolsResultDialogDelegate* delegate) {
        delegate_ = delegate;
    }
    void setHavedUsedToolItemIndex(int index);
    void showDialog(bool final);
    void closeResultDialog();
    void setBookIsOpen(bool enable);
    void showDialogMenuCallback();
    void closeDialog();

    bool isOpen() const { return isOpen_; }
    int getTotalCoins() const { return totalCoins_; }
    engine::ProgressTimer* getProgressBar() const { return progressBar_; }
    engine::Label* getTotalLabel() const { return totalLabel_; }
    engine::MenuItemImage* getBookButton() const { return bookButton_; }

    const char* className() const override { return "YL_GameToolsResultDialog"; }

private:
    void addEntry(int i, const ToolItemInfoClass& item, bool twoColumns);
    void opened();
    void shrinkOntoButton();
    void closed();
    void progressTick();
    void runTickAnimation();
    void startProgress();
    void showTotal(int coins);
    int winCoins() const;
    int percentOfTotal() const;

    KXUI::KXPopLayer* modalLayer_ = nullptr;
    engine::LayerColor* dimLayer_ = nullptr;
    engine::Node* parentNode_ = nullptr;
    engine::Menu* bookButtonMenu_ = nullptr;
    engine::MenuItemImage* bookButton_ = nullptr;
    engine::Sprite* bookSprite_ = nullptr;
    engine::MenuItemImage* closeButton_ = nullptr;
    engine::Size bookSize_;
    const ToolItems* tools_ = nullptr;
    bool finalMode_ = false;
    bool isOpen_ = false;
    bool banked_ = false;  // the winnings go into the coins once per book
    engine::Sprite* coinIcon_ = nullptr;
    int totalCoins_ = 0;
    engine::Label* totalLabel_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    int shownCoins_ = 0;
    int targetPercent_ = 0;
    int lastStepPercent_ = 0;
    int stepPercent_ = 1;
    std::vector<bool> used_;
    std::vector<bool> ticked_;
    YL_GameToolsResultDialogDelegate* delegate_ = nullptr;
};
