// The dressing level, the last care level: the mother holds the twins, and the
// child drags clothes from six sliding bars onto the three of them. Pieces 3 to
// 6 of each bar are bought with gems; reset takes everything off; done hands the
// dressed family to the show screen.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"
#include "frame/bar/ORB_CommonTopToolBarLayer.h"
#include "frame/dialogs/YL_UnlockToolDialog.h"
#include "frame/end/YL_Congratulations.h"
#include "kit/SceneBase.h"
#include "kit/TouchableSprite.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

namespace dressing {

inline constexpr int kCategories = 6;
inline constexpr int kPieces = 6;
inline constexpr int kNoCategory = -100;
inline constexpr int kFirstButtonTag = 6000;
inline constexpr int kPrice = 70;  // gems for a whole category

// Where a worn piece is kept; each holds at most one sprite.
enum Slot { Dress, Top, Bottom, GirlTop, BoyTop, GirlBottom, BoyBottom, GirlShoes, BoyShoes, kSlots };

struct CategoryInfo {
    const char* button;
    const char* buttonPressed;
    const char* thumbnail;  // "%d" is the piece's number, 1 to 6
    const char* unlockKey;
    int lockTagBase;
    const char* dialogPicture;
    const char* dialogCaption;
};

}  // namespace dressing

class ORB_NewDressedScene : public KXIAPScene,
                            WVTouchableSpriteDelegate,
                            public YL_ToolPurchaseDelegate,
                            public ORB_CommonTopToolBarDelegate,
                            public YL_CongratulationsDelegate {
public:
    ~ORB_NewDressedScene() override;
    static engine::Scene* scene();
    static ORB_NewDressedScene* create() { return engine::create<ORB_NewDressedScene>(); }
    bool init() override;
    void onEnter() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // One category's bar and thumbnails each.
    void initTool1() { initTool(1); }
    void initTool2() { initTool(2); }
    void initTool3() { initTool(3); }
    void initTool4() { initTool(4); }
    void initTool5() { initTool(5); }
    void initTool6() { initTool(6); }
    void menuCallBack(engine::Object* sender);
    void setButtonTouched();
    void resetButtonClick();
    void playEffection();
    void playZhayanAction();  // the blinks
    void playGirlZhayanAction();
    void playBoyZhayanAction();

    void onToolPurchaseSucceeded(int index) override;
    void onToolClosePurchaseCoins() override {}
    void onToolBarClickAddCoins() override {}
    void onToolBarClickSkipCoins() override;
    void onToolBarClickNextCoins() override;
    void closeCongratulationsAlert() override;
    void okCongratulationsAlert() override {}
    void didStartMovingSprite(WVTouchableSprite* sprite) override;
    void didMoveSprite(WVTouchableSprite* sprite) override;
    void didEndMovingSprite(WVTouchableSprite* sprite) override;

    // What tests and tools read.
    int getCategory() const { return category; }
    engine::Sprite* getMotherBody() const { return motherBody; }
    engine::Sprite* worn(dressing::Slot slot) const { return slots[slot]; }
    engine::Sprite* getGirlFigure() const { return girlFigure; }
    engine::Sprite* getBoyFigure() const { return boyFigure; }
    engine::Sprite* getBar(int c) const { return bars[std::size_t(c - 1)]; }
    WVTouchableSprite* item(int c, int i) const { return items[std::size_t(c - 1)][std::size_t(i)]; }
    engine::Vec2 homePoint(int c, int i) const { return homePoints[std::size_t(c - 1)][std::size_t(i)]; }
    engine::MenuItemImage* getResetButton() const { return resetButton; }
    ORB_CommonTopToolBarLayer* getTopBar() const { return topToolBar; }

    const char* className() const override { return "ORB_NewDressedScene"; }

private:
    void initTool(int c);  // one category's bar and thumbnails
    void buildFamily();
    void putOnMother(int c, int n);
    bool putOnTwin(int c, int n, WVTouchableSprite* thumb);
    void openBought(int c);  // takes the badges off a bought category
    void blink(engine::Sprite* face, const char* first, const char* second, int pauseSpan);
    void freshOutfit();
    // The category and index a thumbnail was made for; false for any other node.
    static bool whose(const engine::Node* thumb, int& c, int& i);

    engine::Ref<engine::Layer> figureLayer, barLayer, buttonLayer, adLayer;
    engine::Size designSize;
    std::array<engine::MenuItemImage*, dressing::kCategories> categoryButtons{};
    engine::MenuItemImage* resetButton = nullptr;
    engine::Sprite* motherBody = nullptr;
    engine::Sprite* motherFace = nullptr;
    engine::Sprite* girlFace = nullptr;
    engine::Sprite* boyFace = nullptr;
    engine::Sprite* girlFigure = nullptr;
    engine::Sprite* boyFigure = nullptr;
    std::array<engine::Sprite*, dressing::kSlots> slots{};
    std::array<std::array<WVTouchableSprite*, dressing::kPieces>, dressing::kCategories> items{};
    std::array<std::array<engine::Vec2, dressing::kPieces>, dressing::kCategories> homePoints{};
    ORB_CommonTopToolBarLayer* topToolBar = nullptr;
    std::array<engine::Sprite*, dressing::kCategories> bars{};
    int category = dressing::kNoCategory;
    engine::MenuItem* giftButton = nullptr;
};
