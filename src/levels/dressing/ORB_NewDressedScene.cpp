/*
 * Builds the dressing level and runs its drag play. scene() stacks the background, the controller
 * layer, four plain layers that init has filled, and the tool bar. A category button stores its
 * number in category and slides one of six bars up. A dragged thumbnail then passes through the
 * start, move and end callbacks: the move callback tests the target's rectangle and puts the piece
 * into slots, and the end callback sends the thumbnail back to its entry in homePoints. The worn
 * pieces are children of the mother's body, so that single node carries the whole dressed family
 * to the show screen.
 */
#include "levels/dressing/ORB_NewDressedScene.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/BgLayer.h"
#include "kit/MenuButton.h"
#include "kit/Utilities.h"
#include "levels/show/ORB_DisplayScene.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;
using namespace dressing;

namespace {

// The row is the category number minus one. Rows 0 to 2 dress the mother and rows 3 to 5 the
// twins, and the button columns, kMotherRules and kTwinRules depend on that order. A lock badge is
// tagged lockTagBase plus the piece's index, so category 2 uses 202 to 205.
constexpr CategoryInfo kCategoryTable[kCategories] = {
    {"ui_an_11.png", "ui_an_12.png", "sl_yif_%d.png", keys::kUnlockSkirt, 100, "dress_icon_04.png",
     "js_jiesuo2.png"},
    {"ui_an_1.png", "ui_an_2.png", "sl_sy_%d.png", keys::kUnlockCoat, 200, "dress_icon_05.png",
     "js_jiesuo3.png"},
    {"ui_an_3.png", "ui_an_4.png", "sl_xy_%d.png", keys::kUnlockPants, 3000, "dress_icon_06.png",
     "js_jiesuo1.png"},
    {"ui_an_5.png", "ui_an_6.png", "sl_bsy_%d.png", keys::kUnlockKidCoat, 400, "dress_icon_01.png",
     "js_jiesuo6.png"},
    {"ui_an_7.png", "ui_an_8.png", "sl_bxy_%d.png", keys::kUnlockKidPants, 500, "dress_icon_02.png",
     "js_jiesuo5.png"},
    {"ui_an_9.png", "ui_an_10.png", "sl_bxz_%d.png", keys::kUnlockKidShoes, 600, "dress_icon_03.png",
     "js_jiesuo4.png"},
};

enum class Target { Mother, Girl, Boy };

// One way of wearing a category's piece. The rectangle is in fractions of the
// target's picture; positions are in art units on the mother's body.
struct WearRule {
    // putOnTwin reads this to choose the figure. The mother's rules are reached through their own
    // table and tested against her body directly.
    Target target;
    // Origin and size, not two corners, so a rectangle may reach past the picture: 0.7 with a
    // height of 0.6 runs up to 1.3 times the figure's height.
    Rect area;
    // For the mother this must include the piece's own slot, because putOnMother overwrites the
    // slot's pointer afterwards. The twins use 0, since their pieces are exchanged in place.
    unsigned empties;  // slots taken off first, as bits
    const char* picture;
    Slot slot;
    int z;
    // The piece's top left corner, as both wearing methods anchor at {0, 1}; it is multiplied by
    // sizeScale there.
    Vec2 at;
};

// Dress gives 1, Top 2 and Bottom 4, so a mask of Dress and Top is 3.
constexpr unsigned bit(Slot s) { return 1u << s; }

// Indexed by category minus one. A dress replaces everything, while a top or a bottom drops the
// dress and its own predecessor and leaves the other half on. The top's z of 7 keeps it over the
// bottom at 6.
constexpr WearRule kMotherRules[3] = {
    {Target::Mother,
     {0.2f, 0.2f, 0.6f, 1.0f},
     bit(Dress) | bit(Top) | bit(Bottom),
     "yif_%d.png",
     Dress,
     6,
     {119, 589}},
    {Target::Mother, {0.2f, 0.4f, 0.6f, 0.32f}, bit(Dress) | bit(Top), "sy_%d.png", Top, 7, {163, 604}},
    {Target::Mother, {0.2f, 0.2f, 0.6f, 0.42f}, bit(Dress) | bit(Bottom), "xy_%d.png", Bottom, 6, {178, 371}},
};

// Girl first, then boy, for categories 4 to 6.
constexpr WearRule kTwinRules[3][2] = {
    {{Target::Girl, {0, 0.7f, 1, 0.6f}, 0, "bsy_%d.png", GirlTop, 13, {109, 503}},
     {Target::Boy, {0, 0.7f, 1, 0.6f}, 0, "ybsy_%d.png", BoyTop, 13, {399, 541}}},
    {{Target::Girl, {0, 0.3f, 1, 0.7f}, 0, "bxy_%d.png", GirlBottom, 12, {100, 433}},
     {Target::Boy, {0, 0.3f, 0.6f, 0.7f}, 0, "ybxy_%d.png", BoyBottom, 12, {356, 472}}},
    {{Target::Girl, {0, 0.1f, 1, 0.5f}, 0, "bxz_%d.png", GirlShoes, 14, {108, 290}},
     {Target::Boy, {0, 0.1f, 1, 0.5f}, 0, "ybxz_%d.png", BoyShoes, 14, {359, 364}}},
};

// The pictures of the family, tree-wise under the mother's body.
struct Part {
    const char* picture;
    int z;
    Vec2 at;  // art units
    Vec2 anchor = {0, 0};
    bool addSize = false;  // the position names the corner opposite the anchor
};

// The resting size in the bar. A thumbnail grows to 1.0 while dragged, and the bar's spacing is
// worked out from this smaller size.
constexpr float kThumbScale = 0.6f;
// Seconds a bar takes to slide in or out.
constexpr float kSlide = 0.3f;

// snprintf cuts the result at 63 characters plus the terminator, so a longer picture name would
// come out shortened rather than overrun the buffer.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

void playButton() { Audio::get()->playEffect("sub_button.wav", false); }

// Both edges count as inside. The rectangle and the point must be in the same node's space.
bool inside(Rect r, Vec2 p) {
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

// Turns fractions into the picture's own units: {0.2, 0.4, 0.6, 0.32} on a 500 by 1000 picture
// gives origin (100, 400) and size 300 by 320.
Rect scaled(Rect fraction, Size s) {
    return {fraction.origin.x * s.width, fraction.origin.y * s.height, fraction.size.width * s.width,
            fraction.size.height * s.height};
}

// The first picture comes again at the end, so the face rests on it during the pause that follows.
// Three frames of 0.2 seconds make a blink of 0.6 seconds.
Animation* blinkFrames(const char* first, const char* second) {
    Animation* a = Animation::create();
    a->addSpriteFrameWithFileName(first);
    a->addSpriteFrameWithFileName(second);
    a->addSpriteFrameWithFileName(first);
    a->setDelayPerUnit(0.2f);
    a->setRestoreOriginalFrame(false);
    return a;
}

}  // namespace

ORB_NewDressedScene::~ORB_NewDressedScene() = default;

Scene* ORB_NewDressedScene::scene() {
    Scene* s = Scene::create();
    s->addChild(KXBgLayer::layerWithFile("huanzhuang.png"));
    ORB_NewDressedScene* layer = create();
    // Without the controller there are no layers to add, so the scene is returned with the
    // background alone.
    if (!layer) return s;
    s->addChild(layer, 0);
    // The layers are added to the scene itself, beside the controller and not under it. They share
    // z 0, so keep this order of adding: figures, bars, buttons, ad strip.
    for (Layer* l :
         {layer->figureLayer.get(), layer->barLayer.get(), layer->buttonLayer.get(), layer->adLayer.get()})
        s->addChild(l, 0);
    layer->topToolBar = ORB_CommonTopToolBarLayer::create(layer, true);
    if (layer->topToolBar) {
        s->addChild(layer->topToolBar, 13);
        // This level ends through the done button, which is available from the start, even before
        // anything has been dragged.
        if (layer->topToolBar->skipButton) layer->topToolBar->skipButton->setVisible(false);
        if (layer->topToolBar->doneButton) layer->topToolBar->doneButton->setVisible(true);
    }
    return s;
}

bool ORB_NewDressedScene::init() {
    if (!KXIAPScene::init()) return false;
    JQAD::showInmobi();
    figureLayer = Layer::create();
    barLayer = Layer::create();
    buttonLayer = Layer::create();
    adLayer = Layer::create();
    // Must be set before the layers are scaled and before buildFamily and initTool run, since they
    // all lay things out from it.
    designSize = kSizeDevice;
    const float W = designSize.width, H = designSize.height, s = sizeScale;
    KXUtilities::scaleLayerToLeftbottom(figureLayer, designSize);
    KXUtilities::scaleLayerToLeftbottom(barLayer, designSize);
    KXUtilities::scaleLayerToLeftTop(buttonLayer, designSize);
    KXUtilities::scaleLayerToLeftTop(adLayer, designSize);

    if (Sprite* strip = Sprite::create("ui_ad.png")) {
        strip->setAnchorPoint({0, 1});
        strip->setPosition(0, H);
        // Stretches the strip to the full design width: a 640 wide picture on a 768 wide design is
        // scaled by 1.2.
        strip->setScaleX(W / strip->getContentSize().width);
        adLayer->addChild(strip);
        KXUtilities::extendStripToWindowEdges(strip);
    }

    // A button whose picture cannot be loaded is left out; the others stay.
    resetButton = MenuItemImage::create("reset1.png", "reset2.png", [this](Object*) { resetButtonClick(); });
    if (resetButton) {
        kit::addInOwnMenu(buttonLayer, resetButton, 2);
        const Size r = resetButton->getContentSize();
        resetButton->setPosition(0.4f * r.width, H - 230 * s - 0.5f * r.height);
        // Stays hidden until didMoveSprite has put something on, and resetButtonClick hides it
        // again.
        resetButton->setVisible(false);
    }

    // The mother's three categories go into the left column and the twins' three into the right.
    std::vector<MenuItem*> left, right;
    for (int c = 0; c < kCategories; ++c) {
        const CategoryInfo& row = kCategoryTable[c];
        auto* button =
            MenuItemImage::create(row.button, row.buttonPressed, [this](Object* o) { menuCallBack(o); });
        // The entry in categoryButtons stays null, which is why the loops over that array test
        // each pointer.
        if (!button) continue;
        // Tags run from 6000 to 6005; menuCallBack subtracts 5999 to get categories 1 to 6.
        button->setTag(kFirstButtonTag + c);
        button->setScale(0.9f);
        categoryButtons[std::size_t(c)] = button;
        (c < 3 ? left : right).push_back(button);
    }
    for (auto [list, x] : {std::pair{&left, 0.08f}, std::pair{&right, 0.92f}}) {
        auto* menu = Menu::createWithArray(*list);
        menu->alignItemsVertically(-3 * s);
        menu->setPosition(x * W, 0.28f * H);
        barLayer->addChild(menu, 10);
    }

    buildFamily();

    giftButton = addMiniGameButton(buttonLayer);
    if (giftButton && giftButton->getParent()) {
        const Size g = giftButton->getContentSize();
        // The button's parent is moved, not the button, so the position is given in the layer's
        // space.
        giftButton->getParent()->setPosition(0.5f * g.width, H - 500 * s + 0.5f * g.height);
    }

    for (int c = 1; c <= kCategories; ++c) initTool(c);
    // initTool parks the bars at x 0, below the screen. They stay invisible until the first
    // category tap, which shows them all and moves them to the middle.
    for (Sprite* bar : bars)
        if (bar) bar->setVisible(false);

    // The blinks need the face sprites that buildFamily finds, so they start after it.
    playZhayanAction();
    playGirlZhayanAction();
    playBoyZhayanAction();
    setTouchEnabled(true);
    return true;
}

// Positions are in the body's own space, so hair, faces, twins and clothes follow its place and
// its 0.9 scale. An empty sprite stands in when the body's picture is missing, because the other
// methods use motherBody without a test.
void ORB_NewDressedScene::buildFamily() {
    const float W = designSize.width, s = sizeScale;
    motherBody = Sprite::create("mum_body_2.png");
    if (!motherBody) motherBody = Sprite::create();
    motherBody->setAnchorPoint({0.5f, 0});
    motherBody->setPosition(0.5f * W, 0);
    motherBody->setScale(0.9f);
    figureLayer->addChild(motherBody, 1);

    static constexpr Part kParts[] = {
        {"mum_hair.png", -1, {192, 570}},
        {"mum_face1_1.png", 3, {227, 625}},
        {"mum_hair_1.png", 4, {280, 781}, {1, 1}, true},
        {"mum_hair_2.png", 4, {292, 785}, {1, 1}, true},
        {"mum_eh_1.png", 5, {200, 626}},
        {"mum_eh_2.png", 5, {373, 626}},
        {"mum_xl_1.png", 8, {276, 514}},
        {"girl_1 2.png", 10, {80, 245}},
        {"boy_1 2.png", 10, {365, 282}},
        {"girl_yy_1.png", 11, {129, 360}},
        {"boy_yy_1.png", 11, {407, 397}},
        {"girl_1_1.png", 17, {74, 478}},
        {"boy_1_1.png", 17, {421, 514}},
        {"girl_1_face_1.png", 18, {102, 493}},
        {"boy_1_face_1.png", 18, {445, 528}},
        {"mum_hand_r.png", 20, {136, 324}},
        {"mum_hand_l.png", 20, {444, 363}},
    };
    for (const Part& p : kParts) {
        Sprite* sprite = Sprite::create(p.picture);
        if (!sprite) continue;
        sprite->setAnchorPoint(p.anchor);
        Vec2 at{p.at.x * s, p.at.y * s};
        // With anchor {1, 1} this makes the art position the bottom left corner: a 100 by 50
        // picture at (280, 781) and scale 1 is set at (380, 831) and so covers the area from (280,
        // 781) upwards.
        if (p.addSize) at = at + Vec2{sprite->getContentSize().width, sprite->getContentSize().height};
        sprite->setPosition(at);
        motherBody->addChild(sprite, p.z);
        // The sprites needed later are picked out by picture name. A name changed in kParts must
        // be changed here too, or the pointer stays null and that face never blinks or that twin
        // takes no clothes.
        const std::string name = p.picture;
        if (name == "mum_face1_1.png") motherFace = sprite;
        if (name == "girl_1 2.png") girlFigure = sprite;
        if (name == "boy_1 2.png") boyFigure = sprite;
        if (name == "girl_1_face_1.png") girlFace = sprite;
        if (name == "boy_1_face_1.png") boyFace = sprite;
    }
    freshOutfit();
}

// The outfit she wears at the start and after a reset.
void ORB_NewDressedScene::freshOutfit() {
    // Writes over the slot without removing what is there, so the caller must have emptied it
    // first.
    slots[Dress] = Sprite::create("mum_yy_3.png");
    if (!slots[Dress]) return;
    slots[Dress]->setAnchorPoint({0, 0});
    slots[Dress]->setPosition(230 * sizeScale, sizeScale);
    motherBody->addChild(slots[Dress], 6);
}

// Takes c from 1 to 6. Fills one bar with its thumbnails, records where each one rests and badges
// those not yet bought.
void ORB_NewDressedScene::initTool(int c) {
    const CategoryInfo& row = kCategoryTable[c - 1];
    const float H = designSize.height;
    // A reference into bars, so creating the sprite below also stores it for the sliding code.
    Sprite*& bar = bars[std::size_t(c - 1)];
    if (!bar) {
        bar = Sprite::create("hzbar.png");
        if (!bar) return;
        bar->setAnchorPoint({0.5f, 0.4f});
        barLayer->addChild(bar, 1);
    }
    const Size b = bar->getContentSize();
    // Loaded just to measure the width. If it is missing the width counts as 0 and the layout is
    // still computed.
    const Sprite* first = Sprite::create(numbered(row.thumbnail, 1));
    const float t = first ? first->getContentSize().width : 0;
    // Six scaled thumbnails leave seven equal gaps, cut to whole units. A 650 wide bar with 100
    // wide pictures leaves 290, so the gap is 41 and the step 60, and the first two centres fall
    // at 71 and 172.
    const float gap = float(int((b.width - kPieces * kThumbScale * t) / 7));
    const float step = float(int(kThumbScale * t));
    const bool bought = Store::get()->getBool(row.unlockKey);
    for (int i = 0; i < kPieces; ++i) {
        WVTouchableSprite* thumb = WVTouchableSprite::spriteWithFileName(numbered(row.thumbnail, i + 1));
        if (!thumb) continue;
        // In the bar's space, so the resting place stays right wherever the bar has slid to.
        const Vec2 home{step * (i + 0.5f) + gap * (i + 1), 0.6f * b.height};
        thumb->setPosition(home);
        bar->addChild(thumb, 2);
        thumb->setDelegate(this);
        thumb->setScale(kThumbScale);
        thumb->setTouchEnabled(true);
        // Packs category and index into one number, which whose() takes apart: category 3, index 4
        // becomes 300004.
        thumb->setTag(c * 100000 + i);
        items[std::size_t(c - 1)][std::size_t(i)] = thumb;
        homePoints[std::size_t(c - 1)][std::size_t(i)] = home;
        // The first two pieces are free. The rest get a badge and stop taking touches themselves,
        // which leaves a tap on them to ccTouchesBegan.
        if (!bought && i >= 2) {
            KXUtilities::addLockOnNode(thumb, row.lockTagBase + i);
            thumb->setTouchEnabled(false);
        }
    }
    bar->setPosition(0, -1.5f * H);
}

// Undoes the tag made in initTool: 300004 gives 3 and 4. A tag of -1 gives category 0 and is
// refused. c and i may have been written even when the result is false, so use them only after
// true.
bool ORB_NewDressedScene::whose(const Node* thumb, int& c, int& i) {
    if (!thumb) return false;
    const int tag = thumb->getTag();
    c = tag / 100000;
    i = tag % 100000;
    return c >= 1 && c <= kCategories && i >= 0 && i < kPieces;
}

// --- categories ---------------------------------------------------------------

void ORB_NewDressedScene::menuCallBack(Object* sender) {
    playButton();
    const float W = designSize.width, H = designSize.height;
    for (Sprite* bar : bars) {
        if (!bar) continue;
        bar->setVisible(true);
        bar->runAction(moveTo(kSlide, {0.5f * W, -1.5f * H}));
    }
    // Locked for the length of the slide so that a second tap can't start another one. Every way
    // out of this method leads to setButtonTouched, which must run or the buttons stay dead.
    for (MenuItemImage* button : categoryButtons)
        if (button) button->setEnabled(false);
    auto* item = dynamic_cast<Node*>(sender);
    // A sender that is not a node gives -100, which the range test below turns away; the bars then
    // just go down.
    category = item ? item->getTag() - 5999 : kNoCategory;
    if (category < 1 || category > kCategories) return setButtonTouched();
    // The bar's anchor is at 0.4 of its height and comes to rest at 0.14, so the lowest 0.26 stays
    // under the layer's bottom edge while the thumbnails, at 0.6, rest at 0.34.
    if (Sprite* bar = bars[std::size_t(category - 1)])
        bar->runAction(sequence(moveTo(kSlide, {0.5f * W, 0.14f * bar->getContentSize().height}),
                                call([this] { setButtonTouched(); })));
    else
        setButtonTouched();
}

void ORB_NewDressedScene::setButtonTouched() {
    for (MenuItemImage* button : categoryButtons)
        if (button) button->setEnabled(true);
}

// The dress slot is emptied first because freshOutfit writes over it. The loop then starts at Top,
// so that it doesn't take off the dress just put on.
void ORB_NewDressedScene::resetButtonClick() {
    playButton();
    resetButton->setVisible(false);
    if (slots[Dress]) slots[Dress]->removeFromParent();
    slots[Dress] = nullptr;
    freshOutfit();
    for (int s = Top; s < kSlots; ++s) {
        if (slots[std::size_t(s)]) slots[std::size_t(s)]->removeFromParent();
        slots[std::size_t(s)] = nullptr;
    }
    // With no category chosen, ccTouchesBegan ignores touches until a bar is opened again.
    category = kNoCategory;
    const float W = designSize.width, H = designSize.height;
    for (Sprite* bar : bars)
        if (bar) bar->runAction(moveTo(kSlide, {0.5f * W, -1.5f * H}));
}

void ORB_NewDressedScene::playEffection() {
    ParticleSystem* sparkle = ParticleSystem::create("jjy_spread.plist");
    if (!sparkle) return;
    // Each piece put on starts a new emitter, so a finished one has to remove itself.
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPosition(0.5f * designSize.width, 0.5f * designSize.height);
    barLayer->addChild(sparkle, 11);
}

// --- blinks -------------------------------------------------------------------

void ORB_NewDressedScene::blink(Sprite* face, const char* first, const char* second, int pauseSpan) {
    if (!face) return;
    // Drawn once per face, so its rhythm stays the same for the whole scene. A span of 3 gives 2
    // to 4 seconds and a span of 5 gives 2 to 6; the span must not be 0.
    const float pause = float(sys::lrand48() % pauseSpan + 2);
    face->runAction(repeatForever(sequence(animate(blinkFrames(first, second)), delay(pause))));
}

void ORB_NewDressedScene::playZhayanAction() { blink(motherFace, "mum_face1_1.png", "mum_face1_2.png", 3); }
void ORB_NewDressedScene::playGirlZhayanAction() {
    blink(girlFace, "girl_1_face_1.png", "girl_1_face_2.png", 5);
}
void ORB_NewDressedScene::playBoyZhayanAction() { blink(boyFace, "boy_1_face_1.png", "boy_1_face_2.png", 4); }

// --- locks --------------------------------------------------------------------

void ORB_NewDressedScene::ccTouchesBegan(const std::vector<Touch*>& touches) {
    // Handles taps on locked thumbnails of the open bar, offering the whole category for gems.
    if (category < 1 || category > kCategories) return;
    const CategoryInfo& row = kCategoryTable[category - 1];
    if (Store::get()->getBool(row.unlockKey)) return;
    for (int i = 0; i < kPieces; ++i) {
        WVTouchableSprite* thumb = items[std::size_t(category - 1)][std::size_t(i)];
        if (!thumb || !thumb->getParent()) continue;
        // getBoundingBox is in the parent's coordinates, so the touch is converted to the bar's
        // space and not the thumbnail's.
        const Vec2 p = KXUtilities::getLocationByTouchesInNode(touches, thumb->getParent());
        // The badge itself marks a locked piece, so the two free ones never bring up the dialog.
        if (!thumb->getBoundingBox().contains(p) || !thumb->getChildByTag(row.lockTagBase + i)) continue;
        YL_UnlockToolDialog* dialog =
            YL_UnlockToolDialog::create(kPrice, row.dialogPicture, 0, row.dialogCaption);
        if (!dialog) return;
        dialog->setToolPurchaseDelegate(this);
        Director::get()->getRunningScene()->addChild(dialog, economy::kUnlockToolDialogZ);
        return;
    }
}

// Pieces without a badge are skipped, so it can be called again for the same category, as onEnter
// may do.
void ORB_NewDressedScene::openBought(int c) {
    const CategoryInfo& row = kCategoryTable[c - 1];
    for (int i = 0; i < kPieces; ++i) {
        WVTouchableSprite* thumb = items[std::size_t(c - 1)][std::size_t(i)];
        if (!thumb || !thumb->getChildByTag(row.lockTagBase + i)) continue;
        thumb->removeChildByTag(row.lockTagBase + i);
        thumb->setTouchEnabled(true);
    }
}

void ORB_NewDressedScene::onToolPurchaseSucceeded(int) {
    JQAD::showAD(false);
    // The purchase goes to the category that is open now; the index passed in is not used.
    if (category < 1 || category > kCategories) return;
    openBought(category);
    // The key and the notice go out once for each piece of the category.
    for (int i = 0; i < kPieces; ++i) {
        Store::get()->setBool(kCategoryTable[category - 1].unlockKey, true);
        Store::get()->flush();
        NotificationCenter::get()->postNotification(notes::kCoinsChanged);
    }
}

void ORB_NewDressedScene::onEnter() {
    KXIAPScene::onEnter();
    JQAD::showInmobi();
    // initTool read the keys when the thumbnails were made; this takes off the badges of any
    // category whose key is set by the time the scene is entered.
    for (int c = 1; c <= kCategories; ++c)
        if (Store::get()->getBool(kCategoryTable[c - 1].unlockKey)) openBought(c);
}

// --- the end ------------------------------------------------------------------

void ORB_NewDressedScene::onToolBarClickNextCoins() {
    playButton();
    // The pass is stored and flushed before the scene is replaced.
    Store::get()->setBool(keys::kLevelPassed[6], true);
    Store::get()->flush();
    Director::get()->replaceScene(ORB_DisplayScene::scene(motherBody, nullptr, nullptr));
}

void ORB_NewDressedScene::onToolBarClickSkipCoins() {
    playButton();
    // Skipping records the same pass as finishing, but stays in the scene and shows the
    // congratulations panel on top.
    Store::get()->setBool(keys::kLevelPassed[6], true);
    Store::get()->flush();
    YL_Congratulations* congratulations = YL_Congratulations::create(true);
    if (!congratulations) return;
    congratulations->setCongratulationsDelegate(this);
    Director::get()->getRunningScene()->addChild(congratulations, economy::kCongratulationsZ);
}

void ORB_NewDressedScene::closeCongratulationsAlert() {
    if (!topToolBar) return;
    if (topToolBar->skipButton) topToolBar->skipButton->setEnabled(true);
    if (topToolBar->doneButton) topToolBar->doneButton->setEnabled(true);
}

// --- wearing ------------------------------------------------------------------

void ORB_NewDressedScene::didStartMovingSprite(WVTouchableSprite* thumb) {
    thumb->stopAllActions();  // a thumbnail caught on its way home
    thumb->setScale(1.0f);
}

// Clothes go on as soon as the thumbnail's position enters the target, without waiting for the
// release.
void ORB_NewDressedScene::didMoveSprite(WVTouchableSprite* thumb) {
    int c = 0, i = 0;
    if (!whose(thumb, c, i) || !thumb->getParent()) return;
    // The thumbnail lives in the bar's space and the targets in other, scaled nodes, so the point
    // goes through world space.
    const Vec2 world = thumb->getParent()->convertToWorldSpace(thumb->getPosition());
    bool hit = false;
    if (c <= 3) {
        const Vec2 p = motherBody->convertToNodeSpace(world);
        hit = inside(scaled(kMotherRules[c - 1].area, motherBody->getContentSize()), p);
        if (hit) putOnMother(c, i + 1);
    } else {
        hit = putOnTwin(c, i + 1, thumb);
    }
    if (!hit) return;
    playEffection();
    // Hiding it is also the signal to didEndMovingSprite that the piece was worn.
    thumb->setVisible(false);
    thumb->setPosition(homePoints[std::size_t(c - 1)][std::size_t(i)]);
    if (resetButton) resetButton->setVisible(true);
}

// c is 1 to 3 and n the picture number, 1 to 6. For a top the mask is 3, so the dress and the old
// top go and the bottom stays.
void ORB_NewDressedScene::putOnMother(int c, int n) {
    const WearRule& rule = kMotherRules[c - 1];
    for (int s = 0; s < kSlots; ++s) {
        if (!(rule.empties & (1u << s)) || !slots[std::size_t(s)]) continue;
        slots[std::size_t(s)]->removeFromParent();
        slots[std::size_t(s)] = nullptr;
    }
    Sprite* piece = Sprite::create(numbered(rule.picture, n));
    // The slots named by the rule have already been emptied here, so they stay empty when the
    // picture is missing.
    if (!piece) return;
    piece->setAnchorPoint({0, 1});
    piece->setPosition(rule.at.x * sizeScale, rule.at.y * sizeScale);
    motherBody->addChild(piece, rule.z);
    slots[rule.slot] = piece;
}

// c is 4 to 6. The girl's rule is tried first, so she gets the piece if both rectangles contain
// the point. The caller has already made sure that the thumbnail has a parent.
bool ORB_NewDressedScene::putOnTwin(int c, int n, WVTouchableSprite* thumb) {
    const Vec2 world = thumb->getParent()->convertToWorldSpace(thumb->getPosition());
    for (const WearRule& rule : kTwinRules[c - 4]) {
        Sprite* figure = rule.target == Target::Girl ? girlFigure : boyFigure;
        if (!figure ||
            !inside(scaled(rule.area, figure->getContentSize()), figure->convertToNodeSpace(world)))
            continue;
        const std::string picture = numbered(rule.picture, n);
        Sprite*& slot = slots[rule.slot];
        if (slot) {
            // A piece already worn keeps its sprite, place and z and changes just its texture; the
            // stored name is changed with it so the two agree. If the texture can't be loaded the
            // old piece stays on.
            if (Texture2D* texture = TextureCache::get()->addImage(picture)) {
                slot->setTexture(texture);
                slot->setPictureName(picture);
            }
        } else if ((slot = Sprite::create(picture))) {
            slot->setAnchorPoint({0, 1});
            slot->setPosition(rule.at.x * sizeScale, rule.at.y * sizeScale);
            motherBody->addChild(slot, rule.z);
        }
        // Counts as a hit even if no picture could be loaded, so the thumbnail is still hidden and
        // sent home.
        return true;
    }
    return false;
}

void ORB_NewDressedScene::didEndMovingSprite(WVTouchableSprite* thumb) {
    thumb->setScale(kThumbScale);
    int c = 0, i = 0;
    if (!whose(thumb, c, i)) return;
    const Vec2 home = homePoints[std::size_t(c - 1)][std::size_t(i)];
    // Invisible means the piece was worn: the thumbnail reappears at home at once, ready to be
    // used again. One dropped elsewhere slides back in 0.2 seconds.
    if (!thumb->isVisible()) {
        thumb->setPosition(home);
        thumb->setVisible(true);
    } else {
        thumb->runAction(moveTo(0.2f, home));
    }
}
