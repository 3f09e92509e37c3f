/*
 * Runs one care level from a table of tools: init builds the layers, the bodies and the desk, with
 * the first tool switched on. A drag passes through didStartMovingSprite to the level's moveTool;
 * once hit is called, the tool flies to a baby, startEffect runs, and toolMoveToDeskCallback marks
 * that baby done. When both are done, afterMovetooTarget clears the tool's toolPending flag and
 * nextTool switches on its successor. So boyDone and girlDone belong to the current tool, while
 * toolPending covers the whole level. After the last tool come balloons and congratulations, then
 * the book and the map.
 */
#include "levels/care/ORB_CareScene.h"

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
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/BgLayer.h"
#include "kit/Screens.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;
using care::Boy;
using care::Girl;
using care::kGrey;
using care::kWhite;

namespace {

// The size of a tool put down after a drag or an effect; in the hand it is 1.0. At the start
// initTool uses the row's own scale, whose default is the same 0.8.
constexpr float kDeskScale = 0.8f;

// One schedule name for each twin, so that stopBlinking can halt one and leave the other blinking.
std::string blinkKey(int baby) { return baby == Boy ? "boyBlink" : "girlBlink"; }

}  // namespace

Animation* care::framesOf(std::initializer_list<std::string> files, float perFrame, unsigned loops) {
    Animation* a = Animation::create();
    for (const std::string& f : files) a->addSpriteFrameWithFileName(f);
    a->setDelayPerUnit(perFrame);
    a->setLoops(loops);
    return a;
}

// The level is kept as a reference and the table as a span, so both must outlive the scene. The
// tool list gets its full length here, filled with nulls until initTool runs.
ORB_CareScene::ORB_CareScene(const care::LevelInfo& level, std::span<const care::ToolInfo> tools)
    : level_(level), table_(tools), tools_(tools.size(), nullptr) {}

ORB_CareScene::~ORB_CareScene() = default;

// The layer must have been through init already, since the plain layers added here are made there.
// They become siblings of the scene layer rather than its children, so their depths are compared
// directly with sceneLayerZ and barZ.
Scene* ORB_CareScene::sceneWith(ORB_CareScene* layer) {
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(KXBgLayer::layerWithFile(layer->level_.background));
    scene->addChild(layer, layer->level_.sceneLayerZ);
    const int* z = layer->level_.layerZ;
    scene->addChild(layer->bodyLayer, z[0]);
    scene->addChild(layer->toolLayer, z[1]);
    scene->addChild(layer->giftLayer, z[2]);
    scene->addChild(layer->stripLayer, z[3]);
    scene->addChild(layer->bookLayer, z[4]);
    scene->addChild(layer->balloonLayer, z[5]);
    if (!layer->level_.cornerLayout) {
        layer->topBar = ORB_CommonTopToolBarLayer::create(layer, true);
        scene->addChild(layer->topBar, layer->level_.barZ);
        layer->scheduleOnce([layer](float) { layer->bookInit(); }, "bookInit", 0.01f);
    }
    return scene;
}

bool ORB_CareScene::init() {
    if (!KXIAPScene::init()) return false;
    if (level_.eventBeforeAdvert) {
        JQAD::logFlurryEvent(level_.className);
        JQAD::showInmobi();
    } else {
        JQAD::showInmobi();
        JQAD::logFlurryEvent(level_.className);
    }
    // Set before anything calls W() or H(), which read it; the layer scaling, the strip, the
    // bodies and the desk all depend on it.
    designSize = kSizeDevice;

    bodyLayer = Layer::create();
    stripLayer = Layer::create();
    giftLayer = Layer::create();
    toolLayer = Layer::create();
    balloonLayer = Layer::create();
    bookLayer = Layer::create();
    for (Layer* l : {bodyLayer.get(), giftLayer.get(), toolLayer.get(), balloonLayer.get()}) {
        if (level_.cornerLayout)
            KXUtilities::scaleLayerToMiddleBottom(l, designSize);
        else
            KXUtilities::scaleLayerToLeftbottom(l, designSize);
    }
    if (level_.cornerLayout)
        KXUtilities::scaleLayerToRightTop(stripLayer, designSize);
    else
        KXUtilities::scaleLayerToLeftTop(stripLayer, designSize);
    KXUtilities::scaleLayerToLeftTop(bookLayer, designSize);

    adStrip = Sprite::create("ui_ad.png");
    if (adStrip) {
        // Anchored at its top left corner and placed at height H, the strip hangs down from the
        // top edge. A strip 500 wide on a design 1000 wide is stretched by 2, in width only.
        adStrip->setAnchorPoint({0, 1});
        adStrip->setPosition(0, H());
        adStrip->setScaleX(W() / adStrip->getContentSize().width);
        if (level_.cornerLayout)
            bookLayer->addChild(adStrip, 1);
        else
            stripLayer->addChild(adStrip);
        KXUtilities::extendStripToWindowEdges(adStrip);
    }

    // Comes after the layers exist, so a level can add to them, and before the blinking starts,
    // because blink does nothing while a face is null.
    initBody();

    initTool();

    playGirlZhaYanAnimation();
    // The remainder is 0, 1 or 2, so the interval is 3, 4 or 5 seconds. It is drawn once for each
    // twin, not again at each blink.
    schedule([this](float) { playGirlZhaYanAnimation(); }, blinkKey(Girl), float(sys::lrand48() % 3 + 3));
    playBoyZhaYanAnimation();
    schedule([this](float) { playBoyZhaYanAnimation(); }, blinkKey(Boy), float(sys::lrand48() % 3 + 3));

    giftItem = addMiniGameButton(level_.cornerLayout ? bookLayer.get() : giftLayer.get());
    if (giftItem && giftItem->getParent()) {
        const Size item = giftItem->getContentSize();
        // The parent is moved, not the button. For a button 100 wide, x is 50 at the left or W -
        // 50 at the right, half a width in from the edge.
        const float x = level_.giftLeft ? 0.5f * item.width : W() - 0.5f * item.width;
        giftItem->getParent()->setPosition(x, 200 * sizeScale + 0.5f * item.height);
    }
    setTouchEnabled(true);
    return true;
}

void ORB_CareScene::onEnter() {
    KXIAPScene::onEnter();
    JQAD::showInmobi();
    // Checked at each entry, so that a lock already open in the store hides its badge and, if its
    // turn has come, frees the tool.
    unlockIfDue();
}

void ORB_CareScene::bookInit() {
    // The picture is loaded just to learn its height, which counts as 0 if it can't be loaded. The
    // book gets a pointer to toolItems, so initTool has to fill that list first.
    const float bookHeight = [] {
        Sprite* b = Sprite::create("td_book1.png");
        return b ? b->getContentSize().height : 0.0f;
    }();
    toolBook = YL_GameToolsResultDialog::AddToolsResultDialogToParentNode(
        bookLayer, {0.1f * W(), H() - 130 * sizeScale - 1.1f * bookHeight}, &toolItems);
    if (toolBook) toolBook->setGameToolsResultDialogDelegate(this);
}

// --- tools -------------------------------------------------------------------

void ORB_CareScene::initTool() {
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const care::ToolInfo& row = table_[i];
        WVTouchableSprite* tool = WVTouchableSprite::spriteWithFileName(row.picture);
        // A missing picture still yields a sprite, so tools_, homePoints and toolItems keep the
        // same index as the table row.
        if (!tool) tool = static_cast<WVTouchableSprite*>(engine::create<WVTouchableSprite>());
        tool->setDelegate(this);
        tool->setTouchEnabled(i == 0);
        tool->setColor(i == 0 ? kWhite : kGrey);
        tool->setScale(row.scale);
        tool->setAnchorPoint(row.anchor);
        toolLayer->addChild(tool, row.z);
        // The table gives fractions: 0.25 across a design 1000 wide puts the tool at x = 250. The
        // same point is kept as its home for sendHome.
        const Vec2 desk{row.desk.x * W(), row.desk.y * H()};
        tool->setPosition(desk);
        homePoints.push_back(desk);
        tool->toolBookImage = row.book;
        tool->toolUsed = false;
        tool->toolCoins = row.coins;
        ToolItemInfoClass* item = ToolItemInfoClass::create();
        item->imageName = row.book;
        item->coinValue = row.coins;
        item->toolFlag = false;
        toolItems.push_back(item);
        tools_[i] = tool;
    }
    toolPending.assign(tools_.size(), true);
    initToolExtras();
}

// Gives -1 for a node that is not a table tool; the drag handlers then ignore it.
int ORB_CareScene::toolIndex(const Node* tool) const {
    for (std::size_t i = 0; i < tools_.size(); ++i)
        if (tools_[i] == tool) return int(i);
    return -1;
}

void ORB_CareScene::spanWindow(Sprite* desk, int z, bool fitted) {
    float window = Director::get()->getWinSize().width;
    // The layer is drawn scaled, so the window width is first turned into layer units. A window of
    // 1200 at a fit scale of 1.5 is 800 units, and a picture 400 wide then gets a horizontal scale
    // of 2.
    if (fitted) window /= KXUtilities::calculateFitScaleTimes(designSize);
    desk->setAnchorPoint({0.5f, 0});
    desk->setScaleX(window / desk->getContentSize().width);
    desk->setPosition(0.5f * W(), 0);
    toolLayer->addChild(desk, z);
}

Vec2 ORB_CareScene::pointIn(Node* from, Vec2 p, Node* to) {
    return to->convertToNodeSpace(from->convertToWorldSpace(p));
}

void ORB_CareScene::didStartMovingSprite(WVTouchableSprite* tool) {
    const int i = toolIndex(tool);
    if (i < 0) return;
    replaceIconPicture(tool);
    // Ends the endless pulse, or a flight home still under way, which would otherwise pull against
    // the finger. The pulse can stop at any size between 0.7 and 1.0, hence the fixed scale after
    // it.
    tool->stopAllActions();
    tool->setScale(1.0f);
    dragStartExtras(i, tool);
    showPrompt(tool, boyDone, girlDone);
    dragStartAfterPrompt(i, tool);
    if (topBar) topBar->showSkipButton(false);
}

void ORB_CareScene::didMoveSprite(WVTouchableSprite* tool) {
    const int i = toolIndex(tool);
    if (i >= 0) moveTool(i, tool);
}

void ORB_CareScene::didEndMovingSprite(WVTouchableSprite* tool) {
    const int i = toolIndex(tool);
    if (i < 0) return;
    changePrompt();
    removeIconPicture();
    tool->setScale(kDeskScale);
    sendHome(i, tool);
    if (topBar) topBar->showSkipButton(true);
}

void ORB_CareScene::sendHome(int index, WVTouchableSprite* tool) {
    tool->runAction(moveTo(0.3f, homePoints[std::size_t(index)]));
}

// Touches go off so that the finger can't drag the tool away in flight. currentBaby is remembered
// because toolMoveToDeskCallback has no other way to know whom to mark as done. The callback waits
// for the move and for the action given in `with`.
void ORB_CareScene::hit(WVTouchableSprite* tool, int baby, Vec2 target, float duration,
                        FiniteTimeAction* with) {
    busy = true;
    tool->setTouchEnabled(false);
    currentBaby = baby;
    FiniteTimeAction* move = moveTo(duration, target);
    if (with) move = spawn(move, with);
    tool->runAction(sequence(move, call([this, tool] { toolMoveToTargetCallback(tool); })));
}

void ORB_CareScene::toolMoveToTargetCallback(WVTouchableSprite* tool) {
    changePrompt();
    removeIconPicture();
    const int i = toolIndex(tool);
    if (i >= 0) startEffect(i, tool);
}

// Touches must come back on before afterMovetooTarget, because that leads to retire, which
// switches a finished tool off; the other way round it would stay on. If the girl is treated
// first, only girlDone is set and the tool remains usable; after the boy both flags are true and
// the next tool comes due.
void ORB_CareScene::toolMoveToDeskCallback(WVTouchableSprite* tool) {
    tool->setScale(kDeskScale);
    busy = false;
    tool->setTouchEnabled(true);
    doneOf(currentBaby) = true;
    if (boyDone && girlDone) afterMovetooTarget(nullptr, tool);
    if (topBar) topBar->showSkipButton(true);
}

void ORB_CareScene::afterMovetooTarget(Node* element, WVTouchableSprite* tool) {
    (void)element;
    const int i = toolIndex(tool);
    // The pending flag makes each tool count once, so a repeated call can't advance the level
    // twice.
    if (i < 0 || !toolPending[std::size_t(i)]) return;
    toolPending[std::size_t(i)] = false;
    tool->toolUsed = true;
    if (toolBook) toolBook->setHavedUsedToolItemIndex(i);
    nextTool(i);
}

void ORB_CareScene::nextTool(int index) {
    retire(toolAt(index));
    // With five tools, index 4 gives 5 >= 5 and the end chain starts; index 3 makes tool 4 due.
    if (index + 1 >= toolCount()) {
        onToolBarClickNextCoins();
        return;
    }
    setToolStatus(true, toolAt(index + 1));
}

void ORB_CareScene::retire(WVTouchableSprite* tool) {
    // Switched off under the finger, a tool would never hear its drag end.
    if (!tool->isMoving()) tool->setTouchEnabled(false);
}

void ORB_CareScene::setToolStatus(bool on, WVTouchableSprite* tool) {
    if (!on || !tool) return;
    // Cleared before the lock is looked at, so a locked tool also begins with neither baby done.
    boyDone = girlDone = false;
    if (isLockedTool(tool)) {
        // While the lock is closed the tool stays deaf to touches, yet its carrier is lit and
        // pulses, to show where to tap.
        tool->setTouchEnabled(lockOpen());
        tool->setColor(kWhite);  // shows itself white once it is picked up
        Node* carrier = lockCarrier();
        carrier->setColor(kWhite);
        if (auto* sprite = dynamic_cast<Sprite*>(carrier)) playToolAnimation(sprite);
        return;
    }
    tool->setTouchEnabled(true);
    tool->setColor(kWhite);
    playToolAnimation(tool);
}

void ORB_CareScene::playToolAnimation(Sprite* sprite) {
    // One round takes 0.3 + 0.1 + 0.3 = 0.7 seconds and never ends by itself; for a tool, picking
    // it up stops it.
    sprite->runAction(repeatForever(sequence(scaleTo(0.3f, 1.0f), delay(0.1f), scaleTo(0.3f, 0.7f))));
    if (ParticleSystem* sparkle = ParticleSystem::create("jilu_ok.plist")) {
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setPosition(particlePoint(sprite));
        sprite->addChild(sparkle, 11);
    }
    if (topBar) topBar->showSkipButton(true);
}

Vec2 ORB_CareScene::particlePoint(Sprite* sprite) {
    const Size s = sprite->getContentSize();
    return {0.5f * s.width, 0.5f * s.height};
}

// --- help picture and arrows -------------------------------------------------

void ORB_CareScene::replaceIconPicture(WVTouchableSprite* tool) {
    // Clears the last picture first, so there is at most one and helpPicture never loses track of
    // it.
    removeIconPicture();
    const int i = toolIndex(tool);
    if (i < 0) return;
    helpPicture = Sprite::create(table_[i].help);
    if (!helpPicture) return;
    const Size s = helpPicture->getContentSize();
    const float strip = adStrip ? adStrip->getContentSize().height : 0;
    helpPicture->setScale(0);
    helpPicture->setOpacity(0);
    helpPicture->setPosition(W() - 0.5f * s.width, H() - strip - 100 * sizeScale - 0.7f * s.height);
    stripLayer->addChild(helpPicture, 7);
    helpPicture->runAction(spawn(scaleTo(0.3f, 1.0f), fadeIn(0.3f)));
}

void ORB_CareScene::removeIconPicture() {
    if (!helpPicture) return;
    helpPicture->removeFromParent();
    helpPicture = nullptr;
}

void ORB_CareScene::showPrompt(WVTouchableSprite* tool, bool boyIsDone, bool girlIsDone) {
    const int i = toolIndex(tool);
    // A tool that has already been counted gets no arrows, even if it is still being dragged.
    if (i < 0 || !toolPending[std::size_t(i)]) return;
    for (int baby : {Boy, Girl}) {
        // A reference to the member pointer, so the sprite made below is stored in boyArrow or
        // girlArrow itself. An arrow already standing, or a baby already done, is skipped.
        Sprite*& arrow = baby == Boy ? boyArrow : girlArrow;
        if (arrow || (baby == Boy ? boyIsDone : girlIsDone)) continue;
        Node* space = nullptr;
        Vec2 p;
        if (!arrowPoint(i, baby, space, p) || !space) continue;
        willShowArrow(i, baby);
        arrow = Sprite::create("ui_jt.png");
        if (!arrow) continue;
        arrow->setAnchorPoint({0, 0});
        arrow->setScale(0.8f);
        arrow->setOpacity(0);
        toolLayer->addChild(arrow, 0);
        // The level gives the point in whatever node suits it, but the arrow is a child of the
        // tool layer, so the point has to be converted.
        arrow->setPosition(pointIn(space, p, toolLayer));
        arrow->runAction(repeatForever(level_.arrowsRest
                                           ? sequence(fadeIn(0.3f), delay(0.1f), fadeOut(0.5f), delay(0.1f))
                                           : sequence(fadeIn(0.3f), delay(0.1f), fadeOut(0.5f))));
    }
}

void ORB_CareScene::changePrompt() {
    // The members are set to null as well as the sprites removed; otherwise showPrompt would take
    // the old arrows as still standing.
    for (Sprite** arrow : {&boyArrow, &girlArrow}) {
        if (*arrow) (*arrow)->removeFromParent();
        *arrow = nullptr;
    }
}

// --- faces -------------------------------------------------------------------

void ORB_CareScene::blink(int baby) {
    Sprite* face = faceOf(baby);
    if (!face) return;
    const std::string name = babyName(baby);
    // Stops whatever the face is playing, so two frame animations never run on it together. The
    // blink itself takes 3 x 0.2 = 0.6 seconds and ends on the picture it began with.
    face->stopAllActions();
    face->runAction(
        animate(care::framesOf({name + "_face1_1.png", name + "_face1_2.png", name + "_face1_1.png"}, 0.2f)));
}

// Puts the face back to its resting picture after another expression and starts the blinking
// again, here every 2, 3 or 4 seconds.
void ORB_CareScene::updateLook(int baby) {
    Sprite* face = faceOf(baby);
    if (!face) return;
    face->stopAllActions();
    face->setTexture(TextureCache::get()->addImage(std::string(babyName(baby)) + "_face1_1.png"));
    blink(baby);
    schedule([this, baby](float) { blink(baby); }, blinkKey(baby), float(sys::lrand48() % 3 + 2));
}

// Ends the repeats; a blink already playing still runs to its end.
void ORB_CareScene::stopBlinking(int baby) { unschedule(blinkKey(baby)); }

// Chews for 2 pictures x 0.2 seconds x 3 rounds = 1.2 seconds before `after` runs. A blink falling
// in that time stops the face's actions and `after` with them, so call stopBlinking first. Without
// a face `after` is not called at all.
void ORB_CareScene::eat(int baby, std::function<void()> after) {
    Sprite* face = faceOf(baby);
    if (!face) return;
    const std::string name = babyName(baby);
    face->stopAllActions();
    face->runAction(sequence(animate(care::framesOf({name + "_face4_2.png", name + "_face4_3.png"}, 0.2f, 3)),
                             call(std::move(after))));
}

// --- the lock ----------------------------------------------------------------

bool ORB_CareScene::lockOpen() const { return Store::get()->getBool(level_.lockKey); }

bool ORB_CareScene::isLockedTool(const WVTouchableSprite* tool) const {
    // A negative lockedTool means no lock; testing it first keeps it from being used as an index.
    return level_.lockedTool >= 0 && tool == tools_[std::size_t(level_.lockedTool)];
}

Node* ORB_CareScene::lockCarrier() { return toolAt(level_.lockedTool); }

void ORB_CareScene::unlockIfDue() {
    if (!lockOpen() || level_.lockedTool < 0) return;
    if (lockBadge) lockBadge->setVisible(false);
    const int locked = level_.lockedTool;
    // The tool may be freed if the one before it has been counted: for locked tool 4,
    // toolPending[3] must be false. Tool 0 has none before it.
    const bool beforeDone = locked == 0 || !toolPending[std::size_t(locked - 1)];
    if (beforeDone && toolPending[std::size_t(locked)]) toolAt(locked)->setTouchEnabled(true);
}

void ORB_CareScene::ccTouchesBegan(const std::vector<Touch*>& touches) {
    Node* carrier = lockCarrier();
    if (!carrier || !carrier->getParent() || lockOpen()) return;
    // The bounding box is in the parent's space, so the touch is converted to that space and not
    // to the carrier's own.
    const Vec2 p = KXUtilities::getLocationByTouchesInNode(touches, carrier->getParent());
    if (!carrier->getBoundingBox().contains(p)) return;
    YL_UnlockToolDialog* dialog = YL_UnlockToolDialog::create(level_.lockPrice, level_.lockBook, 0, "");
    if (!dialog) return;
    dialog->setToolPurchaseDelegate(this);
    Director::get()->getRunningScene()->addChild(dialog, economy::kUnlockToolDialogZ);
}

void ORB_CareScene::onToolPurchaseSucceeded(int index) {
    (void)index;
    if (lockBadge) lockBadge->setVisible(false);
    const int locked = level_.lockedTool;
    const bool beforeDone = locked == 0 || !toolPending[std::size_t(locked - 1)];
    // If the turn has not come yet, buying frees nothing now; setToolStatus later finds the stored
    // key and switches the tool on then.
    if (beforeDone && toolPending[std::size_t(locked)] && !busy) toolAt(locked)->setTouchEnabled(true);
    Store::get()->setBool(level_.lockKey, true);
    Store::get()->flush();
    NotificationCenter::get()->postNotification(notes::kCoinsChanged);
}

// --- skip and the end chain --------------------------------------------------

void ORB_CareScene::playButtonSound() { Audio::get()->playEffect("sub_button.wav", false); }

void ORB_CareScene::onToolBarClickNextCoins() {
    if (finished_) return;
    auto* shared = GameSharedService::getGameInstance();
    shared->lastPassedLevel = level_.number;
    storePassed();
    if (!level_.newBornEnd) {
        // raiseBalloons sets finished_ itself. Setting it before this call would make
        // raiseBalloons return at once, with no balloons.
        raiseBalloons();
        return;
    }
    finished_ = true;
    if (topBar && topBar->doneButton) {
        topBar->doneButton->stopAllActions();
        topBar->doneButton->setScale(1.0f);
    }
    // Emptied first, so that items from an earlier skip are not listed twice.
    shared->newBornToolItems.clear();
    for (ToolItemInfoClass* item : toolItems) shared->newBornToolItems.push_back(item);
    YL_CheerfulBalloon* balloons = YL_CheerfulBalloon::create();
    balloons->setCheerfulBalloonDelegate(this);
    Director::get()->getRunningScene()->addChild(balloons, economy::kCongratulationsZ);
}

void ORB_CareScene::storePassed() {
    Store::get()->setBool(keys::kLevelPassed[level_.number], true);
    Store::get()->flush();
}

// finished_ lets the balloons rise once. The book is closed first, so it does not stay open during
// the end chain.
void ORB_CareScene::raiseBalloons() {
    if (finished_) return;
    finished_ = true;
    if (toolBook) toolBook->closeResultDialog();
    YL_CheerfulBalloon* balloons = YL_CheerfulBalloon::create();
    balloons->setCheerfulBalloonDelegate(this);
    balloonLayer->addChild(balloons, 160);
}

void ORB_CareScene::congratulate(bool withClose) {
    YL_Congratulations* congratulations = YL_Congratulations::create(withClose);
    congratulations->setCongratulationsDelegate(this);
    Director::get()->getRunningScene()->addChild(congratulations, economy::kCongratulationsZ);
}

// Without a close button here, since the level is over; the skip passes true instead.
void ORB_CareScene::CheerfulBalloonActionEnd() { congratulate(false); }

void ORB_CareScene::okCongratulationsAlert() {
    if (toolBook) toolBook->showDialog(true);
}

// Matters for the newBornEnd level, whose skip button is enabled again when the dialog is closed;
// elsewhere nothing happens.
void ORB_CareScene::closeCongratulationsAlert() {
    if (level_.newBornEnd && topBar && topBar->skipButton) topBar->skipButton->setEnabled(true);
}

void ORB_CareScene::onAllToolsHavedUsed() { Director::get()->replaceScene(screens::levelMap()); }

// Stores the level as passed straight away, even if the dialog is then closed. finished_ is left
// alone, so play can go on and the last tool can still start the balloons.
void ORB_CareScene::onToolBarClickSkipCoins() {
    playButtonSound();
    if (level_.newBornEnd) {
        auto* shared = GameSharedService::getGameInstance();
        shared->newBornToolItems.clear();
        for (ToolItemInfoClass* item : toolItems) shared->newBornToolItems.push_back(item);
    }
    storePassed();
    congratulate(true);
}
