/*
 * Shows a finished picture over a background, with buttons to share a screenshot, draw on the
 * picture, open a link and return to the level map. init() makes the layers and buttons, and
 * scene() then hangs the layers beside this one on the new scene and moves the given nodes into
 * contentNode. Drawing runs in a scene pushed on top, which borrows the background, picture and
 * earlier doodle through backgroundNode() and coverDoodleNode(). didDoodleFinish() takes them
 * back, so contentNode and doodleNode may name other nodes afterwards.
 */
#include "levels/show/ORB_DisplayScene.h"

#include "doodle/DrawScene.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "kit/BgLayer.h"
#include "kit/MenuButton.h"
#include "kit/Screens.h"
#include "kit/Utilities.h"
#include "kit/YoyexSprite.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"
#include "shell/JQAD.h"
#include "shell/JQSharers.h"
#include "shell/JQSpread.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

constexpr int kBackgroundInPicture = -500;  // behind the family while lent to the doodle
constexpr int kDoodleZ = 100;

// Moves a node to another parent, holding it while it has none.
void reparent(Node* node, Node* parent, int z, bool keepZ = false) {
    // Without this reference, leaving the old parent could free the node before the new one takes
    // it.
    Ref<Node> keep(node);
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    if (keepZ)
        parent->addChild(node);
    else
        parent->addChild(node, z);
}

}  // namespace

// The observer's lambda holds a bare this, so it must be gone before the object is.
ORB_DisplayScene::~ORB_DisplayScene() { NotificationCenter::get()->removeAllObservers(this); }

Scene* ORB_DisplayScene::scene(Node* picture, RenderTexture* texture, Node* extra) {
    Scene* s = Scene::create();
    ORB_DisplayScene* layer = create();
    // A failed init() still yields a scene, though an empty one, so callers need not expect null.
    if (!layer) return s;
    s->addChild(layer);
    // This layer, the background and pictureLayer are added without a z of their own, so the order
    // of these calls puts the background behind the picture.
    layer->backgroundLayer = KXBgLayer::layerWithFile("huanzhuang.png");
    if (layer->backgroundLayer) s->addChild(layer->backgroundLayer);
    s->addChild(layer->pictureLayer);
    layer->pictureLayer->addChild(layer->contentNode, 1);
    if (picture) reparent(picture, layer->contentNode, 1);
    // On a graphics version that does not qualify, the texture is left alone and pictureTexture
    // stays unset. Otherwise it lies over the picture, and extra, added later at the same z, over
    // both.
    if (KXUtilities::isGlVersionCorrect() && texture) {
        layer->pictureTexture = texture;
        reparent(texture, layer->contentNode, 5);
        texture->setPosition(0.5f * layer->designSize.width, 0.5f * layer->designSize.height);
    }
    if (extra) reparent(extra, layer->contentNode, 5);
    s->addChild(layer->doneLayer, 3);
    s->addChild(layer->portalLayer, 3);
    s->addChild(layer->buttonLayer, 4);
    s->addChild(layer->topLayer, 10);
    s->addChild(layer->starLayer, 11);
    return s;
}

bool ORB_DisplayScene::init() {
    if (!KXIAPScene::init()) return false;
    JQAD::showAD(false);
    JQAD::showStickee(true, 2);
    // Has to be set before the layers are scaled and addButtons() and addPortal() run, as they all
    // measure from it.
    designSize = kSizeDevice;
    const float W = designSize.width, H = designSize.height;

    pictureLayer = Layer::create();
    doneLayer = Layer::create();
    buttonLayer = Layer::create();
    starLayer = Layer::create();
    portalLayer = Layer::create();
    topLayer = Layer::create();  // stays empty
    contentNode = Node::create();
    contentNode->setAnchorPoint({0.5f, 0.5f});
    contentNode->setContentSize(designSize);
    contentNode->setPosition(0.5f * W, 0.5f * H);

    for (Layer* n : {pictureLayer.get(), static_cast<Layer*>(this), doneLayer.get()})
        KXUtilities::scaleLayerToRightbottom(n, designSize);
    for (Node* n : {starLayer.get(), buttonLayer.get(), portalLayer.get()})
        KXUtilities::scaleLayerToLeftTop(n, designSize);
    KXUtilities::addAdvert(buttonLayer);

    addButtons();

    // An empty node gives coverDoodleNode() something to hand out before the first doodle exists.
    // At kDoodleZ it lies above the picture and the particles.
    doodleNode = Node::create();
    pictureLayer->addChild(doodleNode, kDoodleZ);

    runAction(sequence(delay(1.0f), call([this] { particleEffect(); })));
    addPortal();
    NotificationCenter::get()->addObserver(
        this, [this](Object*) { enableShareButton(); }, notes::kShareButtonEnable);
    return true;
}

void ORB_DisplayScene::addButtons() {
    const float W = designSize.width, H = designSize.height, s = sizeScale;
    shareItem =
        kit::addButtonInOwnMenu(buttonLayer, "ui_share_1.png", "ui_share_2.png", {W - 80 * s, H - 80 * s},
                                [this](Object* sender) { facebookClickCallBack(sender); });

    doneItem = kit::addButtonInOwnMenu(doneLayer, "done1.png", "done2.png", {},
                                       [this](Object* sender) { doneMenuCallBack(sender); });
    // The place depends on the loaded picture's height, so it is set after creation: a button 120
    // tall gets its centre at y = 60 and rests on the lower edge.
    if (doneItem) doneItem->setPosition(0.5f * W, 0.5f * doneItem->getContentSize().height);

    // Added before the draw button at the same spot, so it turns behind it, once every four
    // seconds.
    if (Sprite* ring = Sprite::create("ui_draw_button_bg.png")) {
        ring->setPosition(80 * s, H - 80 * s);
        buttonLayer->addChild(ring);
        ring->runAction(repeatForever(rotateBy(4.0f, 360)));
    }
    kit::addButtonInOwnMenu(buttonLayer, "ui_draw_button1.png", "ui_draw_button2.png", {80 * s, H - 80 * s},
                            [this](Object*) { clickDrawButton(); });
}

void ORB_DisplayScene::addPortal() {
    const float W = designSize.width, H = designSize.height, s = sizeScale;
    auto* normal = Scale9Sprite::create("ui_start.png");
    auto* lit = Scale9Sprite::create("ui_start1.png");
    if (!normal || !lit) return;
    const Size size = normal->getPreferredSize();
    auto* portal = ControlButton::create(normal);
    portal->setBackgroundSpriteForState(lit, ControlState::Highlighted);
    portal->setPreferredSize(size);
    portal->setZoomOnTouchDown(false);
    portal->addTargetWithActionForControlEvents(
        this, [this](Object*, ControlEvent) { openYoyexClick(); }, ControlEvent::TouchUpInside);
    portal->setAnchorPoint({0.5f, 0.5f});
    portal->setPosition(W - 80 * s, H - 240 * s);
    portal->setScale(0);
    portalLayer->addChild(portal, 1);
    if (auto* logo = KXYoyexSprite::create(0, 0.4f * size.width, 1.4f)) {
        logo->setPosition(0.5f * size.width, 0.5f * size.height);
        portal->addChild(logo);
    }
    // The portal starts at scale 0, waits a second, springs to full size and settles at 0.8, so a
    // width of 100 ends as 80.
    portal->runAction(sequence(delay(1.0f), scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.8f), delay(0.5f)));
}

void ORB_DisplayScene::particleEffect() {
    popParticle = ParticleSystem::create("pop.plist");
    if (!popParticle) return;
    popParticle->setAutoRemoveOnFinish(true);
    popParticle->setPosition(0.5f * designSize.width, 0.4f * designSize.height);
    pictureLayer->addChild(popParticle, 10);
}

void ORB_DisplayScene::facebookClickCallBack(Object*) {
    Audio::get()->playEffect("sub_button.wav", false);
    // Only these layers go into the screenshot, background first, which keeps buttons and adverts
    // out of the shared picture.
    std::vector<Node*> shown;
    if (backgroundLayer) shown.push_back(backgroundLayer);
    shown.push_back(pictureLayer);
    // A picture that could not be written is never offered; the button stays.
    if (!KXUtilities::saveScreenToFile("screen.png", &shown)) {
        log("show: the screenshot was not written, nothing to share");
        return;
    }
    // Stays off until the kShareButtonEnable notification reaches enableShareButton(), so the
    // share sheet is not opened twice.
    shareItem->setEnabled(false);
    JQSharers::showNativeShareUI("", KXUtilities::screenshotPath().c_str());
}

void ORB_DisplayScene::enableShareButton() {
    if (shareItem) shareItem->setEnabled(true);
}

void ORB_DisplayScene::doneMenuCallBack(Object*) {
    // Turned off first, so a second tap cannot replace the scene again.
    doneItem->setEnabled(false);
    Audio::get()->playEffect("main_button.wav", false);
    GameSharedService::getGameInstance()->resetPart();
    Director::get()->replaceScene(screens::levelMap());
    JQAD::showStickee(false, 2);
}

void ORB_DisplayScene::openYoyexClick() { JQSpread::openYoyexUrl(); }

void ORB_DisplayScene::clickDrawButton() {
    Audio::get()->playEffect("main_button.wav", false);
    // Pushed, not replaced: this scene stays alive underneath, which the drawing scene needs in
    // order to call back into it.
    Director::get()->pushScene(ZembraDraw::DrawScene::scene(this));
    JQSpread::saveDrawEvent();
}

Node* ORB_DisplayScene::backgroundNode(Layer*) {
    // The background joins the picture's own node, so the drawing scene receives both as one.
    // didDoodleFinish() must later undo this.
    if (backgroundLayer) reparent(backgroundLayer, contentNode, kBackgroundInPicture);
    return contentNode;
}

Node* ORB_DisplayScene::coverDoodleNode(Layer*) { return doodleNode; }

void ORB_DisplayScene::didDoodleFinish(Node* background, RenderTexture* doodle) {
    // Without a background nothing is taken over, not even a doodle that came along.
    if (!background) return;
    contentNode = background;
    // Back on the scene it keeps the z it had in the picture: behind everything.
    if (backgroundLayer && getParent()) reparent(backgroundLayer, getParent(), 0, true);
    reparent(contentNode, pictureLayer, 0);
    contentNode->setPosition(0.5f * designSize.width, 0.5f * designSize.height);
    // With no doodle the earlier doodleNode is kept. A new one takes its place, so the next
    // drawing session is handed this texture.
    if (doodle) {
        doodleNode = doodle;
        reparent(doodle, pictureLayer, kDoodleZ);
        doodle->setPosition(contentNode->getPosition());
    }
}
