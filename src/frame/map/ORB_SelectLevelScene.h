// The level map: a little town whose road the car drives from level to level.
// Each entry either drives the car on to the next playable level and opens its
// tip screen, or shows the next level's unlock bubble and lets the car wait.
// Levels the car has reached open again by touch.
#pragma once

#include "engine/base/Object.h"
#include "engine/node/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/bar/ORB_CommonTopToolBarLayer.h"
#include "frame/dialogs/YL_LevelUpDialog.h"
#include "kit/SceneBase.h"

namespace engine {
class Layer;
class LayerColor;
class MenuItemImage;
class Object;
class Scene;
class Sprite;
}  // namespace engine
class WVBonusMenuItem;

class ORB_SelectLevelScene : public KXIAPScene,
                             public ORB_CommonTopToolBarDelegate,
                             public WVLevelUpDialogDelegate {
public:
    static constexpr int kMarkerTag = 100;  // + level index
    static constexpr int kLampTag = 10;
    static constexpr int kBonusLayerZ = 50;
    static constexpr int kLevelUpDialogZ = 100;

    static engine::Scene* scene();
    static ORB_SelectLevelScene* create() { return engine::create<ORB_SelectLevelScene>(); }
    bool init() override;
    void onEnter() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    void onToolBarClickAddCoins() override {}
    void onToolBarClickSkipCoins() override {}
    void onToolBarClickNextCoins() override {}
    void upLevelSuccess() override;
    void closeUpLevelDialog() override {}

    static int getMaxLevelPassed();
    static bool bLevelUnlocked(int level);
    static bool bLevelPassed(int level);
    static int levelUpPointArrayStartIndex(int segment);

    void carStartMove();
    void displayCarwithOutMove();
    void goToLevelScene();
    void selectedLevel(engine::Node* marker);
    void initQiPao(int level);
    void unlockClick(engine::Object* sender);
    void showBonusLayer();
    void clickHome();
    void toMore();
    void levelItemSelected(engine::Object*) {}
    void loadCB() {}

    // For tools and tests: what the map is doing.
    bool isDriving() const { return driving_; }
    engine::Sprite* car() const { return car_; }
    engine::Sprite* mapSprite() const { return map_; }
    engine::Sprite* unlockBubble() const { return bubble_; }
    float mapScale() const { return mapScale_; }

    const char* className() const override { return "ORB_SelectLevelScene"; }

private:
    void initLevels();
    void refreshlevels();
    void initButton();
    void initArrow();
    WVBonusMenuItem* addBonusButton(engine::Layer* layer);
    void carAutoMoveToTargetCall();
    void driveTo(engine::Vec2 next);
    void faceCar(engine::Vec2 from, engine::Vec2 to);
    void blinkLamp(int index);
    engine::Sprite* lampOf(int index) const;
    engine::Vec2 pathPoint(int index) const;

    engine::Ref<engine::LayerColor> colorLayer_;
    ORB_CommonTopToolBarLayer* toolBar_ = nullptr;
    engine::Ref<engine::Layer> rightBottom_, leftBottom_, leftTop_;
    float mapScale_ = 0.5f;
    engine::Size designSize_;
    engine::Sprite* map_ = nullptr;
    engine::Sprite* car_ = nullptr;
    int stepCount_ = 0;
    int segmentIndex_ = 0;
    int targetLevel_ = 0;
    bool driving_ = false;
    engine::RefVector<engine::Sprite> markers_;
    engine::RefVector<engine::Sprite> lockedMarkers_;
    engine::MenuItemImage* homeButton_ = nullptr;
    int highestPassed_ = 0;
    engine::Sprite* arrow_ = nullptr;
    int levelBeingUnlocked_ = 0;
    engine::Sprite* bubble_ = nullptr;
    WVBonusMenuItem* bonusButton_ = nullptr;
};
