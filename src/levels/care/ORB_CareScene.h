// What every care level shares: the scene's layers and top bar, the tool desk
// built from a level's table, the drag protocol with its help picture and
// arrows, the twins' blinking faces, the one tool locked behind gems, the tool
// book, the skip, and the end chain of balloons, congratulations, the final
// book and the way back to the map. A level adds its bodies, its hit tests and
// its effects.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"
#include "frame/bar/ORB_CommonTopToolBarLayer.h"
#include "frame/book/YL_GameToolsResultDialog.h"
#include "frame/dialogs/YL_UnlockToolDialog.h"
#include "frame/end/YL_CheerfulBalloon.h"
#include "frame/end/YL_Congratulations.h"
#include "kit/SceneBase.h"
#include "kit/TouchableSprite.h"

namespace engine {
class Animation;
class FiniteTimeAction;
class MenuItem;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

namespace care {

enum Baby { Boy = 0, Girl = 1 };

// A tool that is due shows in its own colours; one still waiting its turn is grey.
inline constexpr engine::Color3B kWhite{255, 255, 255};
inline constexpr engine::Color3B kGrey{50, 50, 50};

// A frame animation of pictures, perFrame seconds each, played loops times.
engine::Animation* framesOf(std::initializer_list<std::string> files, float perFrame, unsigned loops = 1);

// One row of a level's tool table.
struct ToolInfo {
    const char* picture;
    engine::Vec2 anchor;
    engine::Vec2 desk;  // fractions of the design size, in tool-layer space
    const char* book;   // the tool-book picture
    int coins;
    const char* help;  // the picture at the top right while it is dragged
    float scale = 0.8f;
    int z = 2;
};

// What sets one level apart from the others in the shared frame.
struct LevelInfo {
    int number;
    const char* className;  // also the analytics event
    const char* background;
    // bodyLayer, toolLayer, giftLayer, stripLayer, bookLayer, balloonLayer
    int layerZ[6];
    int barZ;
    int lockedTool;  // index in the tool table
    int lockPrice;   // gems
    const char* lockKey;
    const char* lockBook;
    // How the delivery room ends: the tool items go to the shared state, the
    // book stays as it is and the balloons rise over the running scene.
    bool newBornEnd = false;
    // The gift button at the lower left instead of the lower right.
    bool giftLeft = false;
    int sceneLayerZ = 1;  // the scene layer's own depth in the scene
    // The check-up room: its room layers stand on the middle of the bottom edge,
    // the ad strip and the gift button in the corner layer (the book's), and the
    // strip layer, pinned to the top right, holds only the help picture; the room
    // builds its book and its top bar itself while it is set up.
    bool cornerLayout = false;
    // The visit is logged before the advert is asked for.
    bool eventBeforeAdvert = false;
    // The arrows rest a moment after fading out before they fade in again.
    bool arrowsRest = true;
};

}  // namespace care

class ORB_CareScene : public KXIAPScene,
                      public WVTouchableSpriteDelegate,
                      public YL_ToolPurchaseDelegate,
                      public ORB_CommonTopToolBarDelegate,
                      public YL_CongratulationsDelegate,
                      public YL_GameToolsResultDialogDelegate,
                      public YL_CheerfulBalloonDelegate {
public:
    // One tool on the desk for each row of the table.
    ORB_CareScene(const care::LevelInfo& level, std::span<const care::ToolInfo> tools);
    ~ORB_CareScene() override;

    // Lays the background, this layer, the plain layers and the bar into a new
    // scene, and builds the tool book a moment later.
    static engine::Scene* sceneWith(ORB_CareScene* layer);

    bool init() override;
    void onEnter() override;
    void onExit() override { Layer::onExit(); }
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    void didStartMovingSprite(WVTouchableSprite* tool) override;
    void didMoveSprite(WVTouchableSprite* tool) override;
    void didEndMovingSprite(WVTouchableSprite* tool) override;

    void CheerfulBalloonActionEnd() override;
    void onToolPurchaseSucceeded(int index) override;
    void onToolClosePurchaseCoins() override {}
    void onToolBarClickAddCoins() override {}
    void onToolBarClickSkipCoins() override;
    void onToolBarClickNextCoins() override;
    void onAllToolsHavedUsed() override;
    void closeCongratulationsAlert() override;
    void okCongratulationsAlert() override;

    virtual void bookInit();
    virtual void toolMoveToTargetCallback(WVTouchableSprite* tool);
    virtual void toolMoveToDeskCallback(WVTouchableSprite* tool);
    void afterMovetooTarget(engine::Node* element, WVTouchableSprite* tool);
    void setToolStatus(bool on, WVTouchableSprite* tool);
    void playToolAnimation(engine::Sprite* sprite);
    void replaceIconPicture(WVTouchableSprite* tool);
    void removeIconPicture();
    void showPrompt(WVTouchableSprite* tool, bool boyIsDone, bool girlIsDone);
    void changePrompt();

    void playBoyZhaYanAnimation() { blink(care::Boy); }
    void playGirlZhaYanAnimation() { blink(care::Girl); }
    void boyupdateLook() { updateLook(care::Boy); }
    void girlupdateLook() { updateLook(care::Girl); }

    // What tests and tools read of the state.
    int toolIndex(const engine::Node* tool) const;
    WVTouchableSprite* toolAt(int i) const { return tools_[std::size_t(i)]; }
    int toolCount() const { return int(tools_.size()); }
    // The coins of all the level's tools together, as its table gives them.
    int coinsOfAllTools() const {
        int sum = 0;
        for (const care::ToolInfo& row : table_) sum += row.coins;
        return sum;
    }
    bool isToolPending(int i) const { return toolPending[std::size_t(i)]; }
    ORB_CommonTopToolBarLayer* getTopBar() const { return topBar; }
    YL_GameToolsResultDialog* getToolBook() const { return toolBook; }
    engine::Sprite* faceOf(int baby) const { return baby == care::Boy ? boyFace : girlFace; }
    engine::Sprite* bodyOf(int baby) const { return baby == care::Boy ? boyBody : girlBody; }
    engine::Sprite* arrowOf(int baby) const { return baby == care::Boy ? boyArrow : girlArrow; }
    bool isBusy() const { return busy; }
    bool isBabyDone(int baby) const { return baby == care::Boy ? boyDone : girlDone; }
    engine::Vec2 homePoint(int i) const { return homePoints[std::size_t(i)]; }
    engine::Node* getToolLayer() const { return toolLayer; }

protected:
    // The level's own parts.
    virtual void initBody() = 0;
    // The desk: one tool per table row, the first one due, then the level's extras.
    virtual void initTool();
    // After the table's tools are made: trays, tips, the lock's carrier.
    virtual void initToolExtras() {}
    // The tool's move handler.
    virtual void moveTool(int index, WVTouchableSprite* tool) = 0;
    // The effect that starts when the tool has arrived on its target.
    virtual void startEffect(int index, WVTouchableSprite* tool) = 0;
    // Where the tool's arrow for a baby goes: a point in a node's space; false
    // when the tool has no arrow for that baby now.
    virtual bool arrowPoint(int index, int baby, engine::Node*& space, engine::Vec2& point) = 0;
    // Just before a baby's arrow is placed.
    virtual void willShowArrow(int index, int baby) {
        (void)index;
        (void)baby;
    }
    // Drag start extras, before and after the arrows are shown.
    virtual void dragStartExtras(int index, WVTouchableSprite* tool) {
        (void)index;
        (void)tool;
    }
    virtual void dragStartAfterPrompt(int index, WVTouchableSprite* tool) {
        (void)index;
        (void)tool;
    }
    // A drag that hit nothing: the tool's own extras and its way home.
    virtual void sendHome(int index, WVTouchableSprite* tool);
    // After tool i was counted: make the next one due (the last tool ends the level).
    virtual void nextTool(int index);
    // A finished tool stops answering touches. One that is still in the child's
    // hand stays on, so that the end of the drag takes it home, and the level's
    // way home turns it off.
    void retire(WVTouchableSprite* tool);
    // Where the pulse's sparkle goes on a sprite, in its own space.
    virtual engine::Vec2 particlePoint(engine::Sprite* sprite);
    // The node that carries the lock badge and takes the tap that opens the shop.
    virtual engine::Node* lockCarrier();

    // Helpers for the levels.
    // The tool flies onto a target (a point in the tool's parent space) and its effect starts.
    void hit(WVTouchableSprite* tool, int baby, engine::Vec2 target, float duration,
             engine::FiniteTimeAction* with = nullptr);
    // Lays a desk picture along the bottom of the tool layer, as wide as the window;
    // unfitted, the window's width in points is taken as the layer's own width, so
    // that on a squarer window the desk is drawn at the layer's scale, narrower.
    void spanWindow(engine::Sprite* desk, int z, bool fitted = true);
    // A point of one node in another node's space, through the world.
    static engine::Vec2 pointIn(engine::Node* from, engine::Vec2 p, engine::Node* to);
    bool& doneOf(int baby) { return baby == care::Boy ? boyDone : girlDone; }
    static const char* babyName(int baby) { return baby == care::Boy ? "boy" : "girl"; }
    void blink(int baby);
    void updateLook(int baby);
    // The baby chews three times over its two eating faces, then `after` runs.
    void eat(int baby, std::function<void()> after);
    // Stops the blink schedule of a baby.
    void stopBlinking(int baby);
    bool lockOpen() const;
    bool isLockedTool(const WVTouchableSprite* tool) const;
    void unlockIfDue();
    static void playButtonSound();
    // The level's passed key, stored and flushed.
    void storePassed();
    // The book closes and the balloons rise; once a level.
    void raiseBalloons();
    // The congratulations over the running scene, with or without a close button.
    void congratulate(bool withClose);
    float W() const { return designSize.width; }
    float H() const { return designSize.height; }

    const care::LevelInfo& level_;
    std::span<const care::ToolInfo> table_;
    engine::Size designSize;
    engine::Ref<engine::Layer> bodyLayer, toolLayer, giftLayer, stripLayer, bookLayer, balloonLayer;
    ORB_CommonTopToolBarLayer* topBar = nullptr;
    engine::Sprite* adStrip = nullptr;
    std::vector<WVTouchableSprite*> tools_;
    std::vector<engine::Vec2> homePoints;
    std::vector<bool> toolPending;
    bool boyDone = false, girlDone = false;
    int currentBaby = care::Boy;
    bool busy = false;
    ToolItems toolItems;
    YL_GameToolsResultDialog* toolBook = nullptr;
    engine::Sprite* helpPicture = nullptr;
    engine::Sprite* boyArrow = nullptr;
    engine::Sprite* girlArrow = nullptr;
    engine::Sprite* lockBadge = nullptr;
    engine::MenuItem* giftItem = nullptr;
    engine::Sprite* boyBody = nullptr;
    engine::Sprite* girlBody = nullptr;
    engine::Sprite* boyFace = nullptr;
    engine::Sprite* girlFace = nullptr;
    bool finished_ = false;  // the end chain has begun
};
