// The screen before each care level: the level's picture under a banner with its
// title, a start button and a back button, and the tip pop-up that opens by
// itself over them.
#pragma once

#include "engine/base/Object.h"
#include "kit/SceneBase.h"

namespace engine {
class Layer;
class Object;
class Scene;
}  // namespace engine

class ORB_SelectLevelTipLayer : public KXIAPScene {
public:
    static engine::Scene* scene(int level);
    static ORB_SelectLevelTipLayer* create(int level) {
        return engine::create<ORB_SelectLevelTipLayer>(level);
    }
    using KXIAPScene::init;
    virtual bool init(int level);

    void loadTipDilog();
    void clickStart(engine::Object* sender);
    void goStart();
    void goBack();
    void loadCB() {}

    int level() const { return level_; }
    const char* className() const override { return "ORB_SelectLevelTipLayer"; }

private:
    engine::Ref<engine::Layer> leftTop_, rightTop_;
    int level_ = 0;
};
