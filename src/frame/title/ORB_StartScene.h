// The title screen: the title picture, start, the mini-game hub, the music
// switch, more apps and the animated portal button, spread over six layers
// pinned to the corners and edges of the window.
#pragma once

#include "engine/base/Object.h"
#include "kit/BgLayer.h"
#include "kit/SceneBase.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine
class KXBgLayer;

class ORB_StartScene : public KXIAPScene {
public:
    static engine::Scene* scene();
    static ORB_StartScene* create() { return engine::create<ORB_StartScene>(); }
    bool init() override;

    void toStart();
    void toMini();
    void toMore();
    void openYoyexClick();
    void toMusic();

    const char* className() const override { return "ORB_StartScene"; }

private:
    void addElements();

    engine::Ref<KXBgLayer> background_;
    engine::Sprite* title_ = nullptr;
    // Corner and edge layers, held from set-up until scene() hands them over.
    engine::Ref<engine::Layer> rightTop_, leftBottom_, rightBottom_, leftTop_, middleBottom_, middleTop_;
    engine::MenuItemImage* startItem_ = nullptr;
    engine::Menu* startMenu_ = nullptr;
    engine::MenuItemImage* musicItem_ = nullptr;
};
