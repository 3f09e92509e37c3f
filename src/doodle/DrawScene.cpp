// The doodle scene: set-up, the tools and their menus, and the hand-back.
#include "doodle/DrawScene.h"

#include <algorithm>
#include <pugixml.hpp>

#include "doodle/DrawPensMenu.h"
#include "doodle/DrawStampsMenu.h"
#include "doodle/ResourcesLoader.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/JQLoadingIndicator.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// The scene holds the chosen tool and its settings, and keeps the top bar, the menus and the
// canvas in step with them. Menu callbacks copy choices back and refresh the bar, and when a menu
// closes, loadBursh builds a new brush from the settings for the canvas. Leaving paints the canvas
// into a texture, hands it with the background to the delegate and pops the scene. Set-up depends
// on order: bar heights and settings first, then the sprite sheets, the top bar, the background,
// the canvas and last the brush. These two heights are set by init() before any layout reads them.
float kDrawADBarHeight = 50;
float kDrawTopBarHeight = 57;

constexpr const char* kSheets[] = {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                                   "DrawResources/stamp/stamp.plist"};

// Forgets the frames that a sheet named.
void unloadSheet(const char* plist) {
    // Reads the sheet's own property list again to learn its frame names. If the file is missing,
    // empty or not valid XML, nothing is removed.
    std::string path = FileUtils::get()->fullPathForFilename(plist);
    std::vector<unsigned char> bytes =
        path.empty() ? std::vector<unsigned char>{} : FileUtils::get()->getDataFromFile(path);
    pugi::xml_document doc;
    if (bytes.empty() || !doc.load_buffer(bytes.data(), bytes.size())) return;
    for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key;
         key = key.next_sibling("key")) {
        if (std::string_view(key.text().get()) != "frames") continue;
        // In a property list a key and its value are siblings, so the dict after the "frames" key
        // holds the frames, and that dict's own keys are their names.
        for (pugi::xml_node frame = key.next_sibling("dict").child("key"); frame;
             frame = frame.next_sibling("key"))
            SpriteFrameCache::get()->removeSpriteFrameByName(frame.text().get());
    }
}

}  // namespace

Scene* DrawScene::scene(DrawSceneDelegate* delegate) {
    Scene* s = Scene::create();
    // If set-up fails the caller still gets a scene, only without the doodle layer in it.
    if (DrawScene* layer = create(delegate)) s->addChild(layer);
    return s;
}

DrawScene* DrawScene::create(DrawSceneDelegate* delegate) {
    JQLoadingIndicator::showLoadingIndicator();
    auto* layer = new DrawScene();
    // On success init() hides the indicator itself, as its last step.
    if (!layer->initWithDelegate(delegate)) {
        // A failed set-up must not leave the indicator spinning.
        JQLoadingIndicator::hideLoadingIndicator();
        delete layer;
        return nullptr;
    }
    // Only a finished layer goes to the autorelease pool; the failed one above is deleted directly
    // and must not be released a second time.
    layer->autorelease();
    return layer;
}

DrawScene::~DrawScene() {
    if (canvas_) Director::get()->getTouchDispatcher()->removeDelegate(canvas_);
    // The frames go before the textures, because a texture still held by a cached frame counts as
    // used and would be kept.
    for (const char* sheet : kSheets) unloadSheet(sheet);
    TextureCache::get()->removeUnusedTextures();
}

bool DrawScene::initWithDelegate(DrawSceneDelegate* delegate) {
    // The delegate must be stored first: init() asks it for the background and for the earlier
    // doodle.
    setDrawDelegate(delegate);
    return init();
}

bool DrawScene::init() {
    if (!Layer::init()) return false;
    const float s = JQConstant::s_scale;
    const bool large = KXUtilities::shouldShowHighRetinaImages();
    JQAD::showAD(true);
    // With a scale of 1 the advertising bar is 90 high on large screens and 50 otherwise; the top
    // bar below it is 113 or 153 on large screens and 57 otherwise.
    kDrawADBarHeight = (large ? 90 : 50) * s;
    setKeypadEnabled(true);
    kDrawTopBarHeight = (large ? (KXUtilities::isShowHighRetinaImages() ? 153 : 113) : 57) * s;

    // These starting values must be in place before the top bar's buttons and the first brush are
    // loaded from them.
    selectedButtonType = DrawTopBar::SelectedButtonTypePen;
    penType = 0;
    normalPenColorIndex = 3;
    lightPenColorIndex = 6;
    doubleColorPenColorIndex = 3;
    chalkPenColorIndex = 1;
    stampIndex = 0;
    normalPenScale = 1.0f;
    // This width and the next are stored at half the shown width, so the pens menu displays them
    // as 1.0.
    lightPenScale = 0.5f;
    doubleColorPenScale = 0.5f;
    chalkPenScale = 1.0f;
    randomColorPenScale = 1.0f;
    eraserScale = 3.0f;
    popLayer_ = nullptr;
    setTouchEnabled(true);

    // The sheets come before the top bar and the menus, whose pictures are looked up by frame
    // name.
    for (const char* sheet : kSheets) SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);

    const Size size = getContentSize();
    const float W = size.width, H = size.height;
    adBarLayer_ = LayerColor::create({128, 128, 128, 255}, W, kDrawADBarHeight);
    adBarLayer_->setAnchorPoint({0, 0});
    adBarLayer_->setPosition(0, H - kDrawADBarHeight);
    addChild(adBarLayer_, 3);

    DrawTopBar* bar = DrawTopBar::create(W, kDrawTopBarHeight);
    if (!bar) return false;
    bar->setContentSize({W, kDrawTopBarHeight});
    bar->setAnchorPoint({0, 0});
    // Heights count up from the bottom edge. In a window 480 high, with bars of 50 and 57, the
    // advertising bar starts at 430 and this one at 373.
    bar->setPosition(0, H - kDrawADBarHeight - kDrawTopBarHeight);
    // The two load calls below work through topBar_, so it has to be set before them.
    setDrawTopBar(bar);
    loadTopbarPenButton();
    loadTopbarStampButton();
    if (ControlButton* back = bar->getBackButton())
        back->addTargetWithActionForControlEvents(
            this, [this](Object* b, ControlEvent) { backButtonPressedCallback(b); },
            ControlEvent::TouchUpInside);
    if (ControlButton* eraser = bar->getEraserButton())
        eraser->addTargetWithActionForControlEvents(
            this, [this](Object* b, ControlEvent) { eraserButtonPressedCallback(b); },
            ControlEvent::TouchUpInside);
    addChild(bar, 3);

    loadBackground();

    // From the window's bottom edge up under the top bar, and centred on the picture.
    DrawPenCanvas* canvas = DrawPenCanvas::create(int(W), int(H - kDrawTopBarHeight));
    if (!canvas) return false;
    canvas->setPosition(drawingCentre());
    if (delegate_) {
        if (Node* cover = delegate_->coverDoodleNode(this)) {
            // The member takes hold of the cover before it leaves its old parent, which may have
            // held the last reference to it.
            setDoodleCoverNode(cover);
            cover->removeFromParentAndCleanup(true);
        }
        canvas->setStartNode(doodleCover_);
    }
    // The layers stack as background 1, canvas 2, bars 3 and pop-ups 9999, so strokes lie over the
    // picture and pass beneath the bars.
    addChild(canvas, 2);
    // Must come before loadBursh(), which drops the brush it has built when canvas_ is null.
    setDrawPenCanvas(canvas);
    loadBursh();
    JQLoadingIndicator::hideLoadingIndicator();
    return true;
}

// Can be called again, since the previous background is taken out first. Without a delegate, or
// when it offers no node, background_ stays null and that null is what leave() hands back.
void DrawScene::loadBackground() {
    if (background_) background_->removeFromParentAndCleanup(true);
    background_ = nullptr;
    if (!delegate_) return;
    Node* node = delegate_->backgroundNode(this);
    if (!node) return;
    // Keeps the node alive between leaving its old parent and joining this layer.
    Ref<Node> moving(node);
    setBackgroundNode(node);
    node->removeFromParentAndCleanup(true);
    node->setPosition(drawingCentre());
    addChild(node, 1);
}

Vec2 DrawScene::drawingCentre() const {
    const Size size = getContentSize();
    // Only the top bar's height is taken off, not the advertising bar's. In a window of 320 by 480
    // with a top bar of 57 the centre is (160, 211.5), the middle of a canvas 423 high.
    return {size.width / 2, (size.height - kDrawTopBarHeight) / 2};
}

// Makes a fresh brush at each call instead of changing the current one, so it has to run after any
// setting that should affect the next stroke. When no case yields a brush, the canvas keeps the
// one it has.
void DrawScene::loadBursh() {
    const ResourcesLoader* r = resources();
    Brush* brush = nullptr;
    switch (selectedButtonType) {
        case DrawTopBar::SelectedButtonTypePen:
            switch (penType) {
                case BrushTypeNormalPen: {
                    NormalPen* pen = NormalPen::create();
                    pen->setColor(r->getUsedColorAtIndex(normalPenColorIndex));
                    pen->setScale(normalPenScale);
                    brush = pen;
                    break;
                }
                case BrushTypeLightPen: {
                    LightPen* pen = LightPen::create();
                    // One colour serves both the main and the shadow part; the centre is always
                    // white.
                    Color3B c = r->getUsedColorAtIndex(lightPenColorIndex);
                    pen->setMainColor(c);
                    pen->setShadowColor(c);
                    pen->setCenterColor(colors::White);
                    pen->setScale(lightPenScale);
                    brush = pen;
                    break;
                }
                case BrushTypeDoubleColorPen: {
                    DoubleColorPen* pen = DoubleColorPen::create();
                    const auto& pairs = r->getDoubleColors();
                    // Clamps the index into the list: with 10 pairs, -1 becomes 0 and 12 becomes
                    // 9. The list must hold at least one pair, or size() - 1 wraps round.
                    const auto& pair =
                        pairs[std::min(std::size_t(std::max(doubleColorPenColorIndex, 0)), pairs.size() - 1)];
                    pen->setInsideColor(pair.insideColor);
                    pen->setOutsideColor(pair.outsideColor);
                    pen->setScale(doubleColorPenScale);
                    brush = pen;
                    break;
                }
                case BrushTypeChalkPen: {
                    ChalkPen* pen = ChalkPen::create();
                    pen->setColor(r->getUsedColorAtIndex(chalkPenColorIndex));
                    pen->setScale(chalkPenScale);
                    brush = pen;
                    break;
                }
                case BrushTypeRandomColorPen:
                    brush = RandomColorPen::create();
                    brush->setScale(randomColorPenScale);
                    break;
            }
            break;
        case DrawTopBar::SelectedButtonTypeStamp: {
            const auto& stamps = r->getStampFiles();
            // An index outside the list makes no stamp, so the earlier brush stays in use.
            if (stampIndex >= 0 && std::size_t(stampIndex) < stamps.size()) {
                Stamp* stamp = Stamp::create();
                stamp->setFileName(stamps[std::size_t(stampIndex)].fileName);
                brush = stamp;
            }
            break;
        }
        case DrawTopBar::SelectedButtonTypeEraser:
            brush = Eraser::create();
            brush->setScale(eraserScale);
            break;
    }
    if (brush && canvas_) canvas_->setBrush(brush);
}

// Runs at set-up and again after each style change. The bar gets all the settings before the
// reload, and the handler goes on the button that the bar holds after it.
void DrawScene::loadTopbarPenButton() {
    topBar_->setSelectedButtonType(selectedButtonType);
    topBar_->setPenTypeSelectedIndex(penType);
    const int colorIndex[] = {normalPenColorIndex, lightPenColorIndex, doubleColorPenColorIndex,
                              chalkPenColorIndex};
    // The array has no entry for kind 4, which has no colour index; the bar then keeps the index
    // it was last given.
    if (penType >= 0 && penType < 4) topBar_->setPenColorSelectedIndex(colorIndex[penType]);
    topBar_->reloadPenButton();
    if (ControlButton* pen = topBar_->getPenButton())
        pen->addTargetWithActionForControlEvents(
            this, [this](Object* b, ControlEvent) { penButtonPressedCallback(b); },
            ControlEvent::TouchUpInside);
}

void DrawScene::loadTopbarStampButton() {
    topBar_->setStampSelectedIndex(stampIndex);
    topBar_->reloadStampButton();
    if (ControlButton* stamp = topBar_->getStampButton())
        stamp->addTargetWithActionForControlEvents(
            this, [this](Object* b, ControlEvent) { stampButtonPressedCallback(b); },
            ControlEvent::TouchUpInside);
}

void DrawScene::showPopLayer(Layer* menu) {
    const Size size = getContentSize();
    QMDropDownPopLayer* pop = QMDropDownPopLayer::create(size.width, size.height);
    pop->setSubNode(menu);
    // The menu becomes a child of the pop-up, and the closed callbacks rely on that: they reach
    // the pop-up through getParent().
    pop->setAnchorPoint({0, 0});
    pop->setPosition(0, 0);
    addChild(pop, 9999);
    pop->show(true);
    pop->setWillHideTarget(this, selector(&DrawScene::hidePopLayerCallback));
    // While this is set, the back key does not leave the scene.
    popLayer_ = pop;
}

void DrawScene::penButtonPressedCallback(Object*) {
    topBar_->setSelectedButtonType(DrawTopBar::SelectedButtonTypePen);
    // The tool changes as soon as the button is pressed, but the canvas keeps its old brush until
    // the menu closes and loadBursh() runs.
    selectedButtonType = DrawTopBar::SelectedButtonTypePen;
    DrawPensMenu* menu = DrawPensMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector(selector(&DrawScene::pensMenuClosedCallback));
    menu->setPenStyleChangedSelector(selector(&DrawScene::pensMenuPenStypeChangedCallback));
    // The values are matched to the fields of DataControl by position. Two of the same type in the
    // wrong order would still compile and mix up the pens, so keep this list in the order of the
    // struct.
    menu->setDataControl({penType, normalPenColorIndex, lightPenColorIndex, doubleColorPenColorIndex,
                          chalkPenColorIndex, normalPenScale, lightPenScale, doubleColorPenScale,
                          chalkPenScale, randomColorPenScale});
    showPopLayer(menu);
}

void DrawScene::stampButtonPressedCallback(Object*) {
    topBar_->setSelectedButtonType(DrawTopBar::SelectedButtonTypeStamp);
    selectedButtonType = DrawTopBar::SelectedButtonTypeStamp;
    DrawStampsMenu* menu = DrawStampsMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector(selector(&DrawScene::stampsMenuClosedCallback));
    menu->setStampChangedSelector(selector(&DrawScene::stampsMenuPenStypeChangedCallback));
    menu->setSelectedIndex(stampIndex);
    showPopLayer(menu);
}

void DrawScene::eraserButtonPressedCallback(Object*) {
    topBar_->setSelectedButtonType(DrawTopBar::SelectedButtonTypeEraser);
    selectedButtonType = DrawTopBar::SelectedButtonTypeEraser;
    eraserScale = 3.0f;
    // The eraser has no menu whose closing would load the brush, so it is loaded here.
    loadBursh();
}

// The way back from the list in penButtonPressedCallback. A setting added to DataControl needs a
// line in both places, or changes made in the menu are lost.
void DrawScene::takePenSettings(const DrawPensMenu::DataControl& d) {
    penType = d.penType;
    normalPenColorIndex = d.normalPenColorIndex;
    lightPenColorIndex = d.lightPenColorIndex;
    doubleColorPenColorIndex = d.doubleColorPenColorIndex;
    chalkPenColorIndex = d.chalkPenColorIndex;
    normalPenScale = d.normalPenScale;
    lightPenScale = d.lightPenScale;
    doubleColorPenScale = d.doubleColorPenScale;
    chalkPenScale = d.chalkPenScale;
    randomColorPenScale = d.randomColorPenScale;
}

void DrawScene::pensMenuPenStypeChangedCallback(Object* sender) {
    auto* menu = dynamic_cast<DrawPensMenu*>(sender);
    if (!menu) return;
    takePenSettings(menu->dataControl);
    // Only the top bar is refreshed here; the brush waits until the menu closes.
    loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(Object* sender) {
    if (auto* menu = dynamic_cast<DrawPensMenu*>(sender)) {
        // Taken again at closing because the width slider changes dataControl without reporting
        // it.
        takePenSettings(menu->dataControl);
        if (auto* pop = dynamic_cast<QMPopLayer*>(menu->getParent())) pop->hide(true, true);
    }
    loadBursh();
}

void DrawScene::stampsMenuPenStypeChangedCallback(Object* sender) {
    auto* menu = dynamic_cast<DrawStampsMenu*>(sender);
    if (!menu) return;
    // The index is copied at each change, which is why stampsMenuClosedCallback has no setting
    // left to fetch.
    stampIndex = menu->getSelectedIndex();
    loadTopbarStampButton();
}

void DrawScene::stampsMenuClosedCallback(Object* sender) {
    if (auto* menu = dynamic_cast<DrawStampsMenu*>(sender))
        if (auto* pop = dynamic_cast<QMPopLayer*>(menu->getParent())) pop->hide(true, true);
    loadBursh();
}

// Clearing the pointer lets the back key leave the scene again.
void DrawScene::hidePopLayerCallback(Object*) { popLayer_ = nullptr; }

// Replaces doodleCover_ with a picture of the canvas. If there is no canvas or the texture can't
// be made, the cover from before stays.
void DrawScene::saveCanvas() {
    if (!canvas_) return;
    const Size size = getContentSize();
    const int w = int(size.width), h = int(size.height);
    RenderTexture* doodle = RenderTexture::create(w, h, DrawPenCanvas::kDensity);
    if (!doodle) return;
    // Centred on the texture's own whole size, so that painting it back centred
    // on the next canvas puts every pixel where it was.
    const Vec2 home = canvas_->getPosition();
    // Cleared to zero alpha, so the parts without strokes stay transparent and the background can
    // show through.
    doodle->beginWithClear(0, 0, 0, 0);
    // The canvas normally sits lower than the window's middle, so it is moved for the painting.
    // With a texture of 320 by 480 its centre goes from (160, 211.5) to (160, 240), and is put
    // back afterwards.
    canvas_->setPosition(w / 2.0f, h / 2.0f);
    canvas_->visit(*Renderer::active(), AffineTransform::identity());
    doodle->end();
    canvas_->setPosition(home);
    setDoodleCoverNode(doodle);
}

void DrawScene::leave() {
    // A second press while the scene is on its way out would otherwise save, report and pop once
    // more.
    if (leaving_) return;
    leaving_ = true;
    saveCanvas();
    JQAD::showAD(false);
    // Comes after saveCanvas(), which puts the new picture in doodleCover_. The cast gives null
    // when the cover is empty or some other kind of node.
    if (delegate_) delegate_->didDoodleFinish(background_, dynamic_cast<RenderTexture*>(doodleCover_.get()));
    Director::get()->popScene();
}

void DrawScene::backButtonPressedCallback(Object*) { leave(); }

void DrawScene::keyBackClicked() {
    // With a pop-up open the key belongs to the menu, which listens for it itself, as DrawPensMenu
    // does in keyBackClicked().
    if (popLayer_) return;
    leave();
}

void DrawScene::registerWithTouchDispatcher() {
    // Touches go to the canvas instead of this layer. Before init() has made the canvas there is
    // nothing to register.
    if (canvas_) Director::get()->getTouchDispatcher()->addStandardDelegate(canvas_, 0);
}

void DrawScene::onExit() {
    // The canvas stops drawing as soon as the scene leaves the stage.
    if (canvas_) Director::get()->getTouchDispatcher()->removeDelegate(canvas_);
    Layer::onExit();
}

}  // namespace ZembraDraw
