// The show screen that ends the game: the dressed family on the dressing room's
// background under a burst of confetti, with share, draw, the portal button and
// done. It lends its background and picture to the doodle scene and takes them
// back, with the finished doodle laid over the picture.
#pragma once

#include <string>

#include "doodle/DrawSceneDelegate.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/RenderTexture.h"
#include "kit/SceneBase.h"

namespace engine {
class Layer;
class MenuItemImage;
class Node;
class ParticleSystem;
class Scene;
}  // namespace engine
class KXBgLayer;

class ORB_DisplayScene : public KXIAPScene, public ZembraDraw::DrawSceneDelegate {
public:
    ~ORB_DisplayScene() override;

    // Builds the screen around the handed-over nodes; each may be null.
    static engine::Scene* scene(engine::Node* picture, engine::RenderTexture* texture, engine::Node* extra);
    static ORB_DisplayScene* create() { return engine::create<ORB_DisplayScene>(); }
    bool init() override;

    void facebookClickCallBack(engine::Object* sender);  // share
    void clickDrawButton();
    void openYoyexClick();  // portal
    void doneMenuCallBack(engine::Object* sender);
    void particleEffect();
    void enableShareButton();

    engine::Node* backgroundNode(engine::Layer* drawLayer) override;
    engine::Node* coverDoodleNode(engine::Layer* drawLayer) override;
    void didDoodleFinish(engine::Node* background, engine::RenderTexture* doodle) override;

    // What tests and tools read.
    engine::Node* getContentNode() const { return contentNode; }
    engine::Node* getDoodleNode() const { return doodleNode; }
    KXBgLayer* getBackgroundLayer() const { return backgroundLayer; }
    engine::Layer* getPictureLayer() const { return pictureLayer; }
    engine::MenuItemImage* getShareItem() const { return shareItem; }

    const char* className() const override { return "ORB_DisplayScene"; }

private:
    void addButtons();
    void addPortal();

    engine::Size designSize;
    KXBgLayer* backgroundLayer = nullptr;  // on the scene, or lent to the doodle
    engine::Ref<engine::Layer> pictureLayer, doneLayer, buttonLayer, starLayer, portalLayer, topLayer;
    engine::Ref<engine::Node> contentNode;
    engine::Ref<engine::RenderTexture> pictureTexture;
    engine::MenuItemImage* shareItem = nullptr;
    engine::MenuItemImage* doneItem = nullptr;
    // The empty node until the first doodle comes back; the child link holds it.
    engine::Node* doodleNode = nullptr;
    engine::ParticleSystem* popParticle = nullptr;
};
