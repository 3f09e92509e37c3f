// The mini-game hub: a grid of one cell per game under a bar with the gem
// counter and a close button. After a game it flies a gem from that game's cell
// to the counter and counts the gems won into it before it takes input.
#pragma once

#include "engine/base/Types.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/hub/MiniGameScrollView.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
class ParticleSystem;
class Sprite;
}  // namespace engine
class MiniGameImageLabelSprite;

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    static constexpr float kCellSide = 152;

    // The int is not used; false drops a held prop.
    static engine::Scene* scene(int unused, bool keepProp);
    static MiniGameMainPage* create() { return engine::create<MiniGameMainPage>(); }
    MiniGameMainPage();
    bool init() override;
    void update(float dt) override;

    int numberOfCellInScrollView(MiniGameScrollView* view) override;
    int numberOfCellInARow(MiniGameScrollView* view) override;
    engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) override;
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    void selectCellInScrollItemMenuCallFunc(engine::Object* cell);
    void closeMainPage(engine::Object* sender);
    void goBack();
    void moveCoinToAim();
    void addCoinUpdate();

    bool isInputEnabled() const { return inputEnabled_; }
    int shownGems() const { return shownGems_; }

    const char* className() const override { return "MiniGameMainPage"; }

private:
    void finishCountUp();

    engine::Size designSize_;
    engine::Ref<engine::Layer> topBar_;     // until the scene takes it
    engine::Layer* topBarLayer_ = nullptr;  // the scene's, for the flying gem
    int cellCount_ = 0;
    bool scrollViewOpened_ = false;
    int shownGems_ = 0;
    MiniGameImageLabelSprite* counter_ = nullptr;
    engine::Vec2 counterTarget_;
    engine::Sprite* coinMarker_ = nullptr;
    engine::Sprite* flyingGem_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    bool inputEnabled_ = false;
    int countStep_ = 1;
    engine::MenuItemSprite* closeButton_ = nullptr;
};
