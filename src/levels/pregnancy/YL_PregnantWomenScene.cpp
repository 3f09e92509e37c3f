// The check-up room: the mother on her chair, the desk with its two pages of
// tools, the help picture, her faces and hair, the slide to page two, the fan's
// lock and the way the level hands over to the shared end chain.
#include "levels/pregnancy/YL_PregnantWomenScene.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Layer.h"
#include "engine/node/ProgressTimer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;
using care::kGrey;
using care::kWhite;
using Scene_ = YL_PregnantWomenScene;

namespace {

// Children of toolLayer stack by these values: chair 1, mother 2, desk 3, tools 4, desk pictures
// 5. The pictures of page two therefore cover the tools lying beneath them.
constexpr int kToolZ = 4, kDeskPictureZ = 5;

constexpr care::LevelInfo kLevel{
    .number = 1,
    .className = "YL_PregnantWomenScene",
    .background = "jia.png",
    // bodyLayer, desk, gift, help and ad strip, corner (book, gauge, clock), celebration
    .layerZ = {9, 10, 19, 18, 19, 20},
    .barZ = 13,
    .lockedTool = Scene_::Fan,
    .lockPrice = Scene_::kFanPrice,
    .lockKey = keys::kUnlockFan,
    .lockBook = "zgyf_dianfshan1.png",
    .sceneLayerZ = 13,
    .cornerLayout = true,
    .eventBeforeAdvert = true,
};

// Desk places are set from the pictures' sizes once they are loaded.
constexpr care::ToolInfo kTools[] = {
    {.picture = "zgyf_ganlanyou.png",
     .anchor = {0.5f, 1},
     .desk = {},
     .book = "td_book_08.png",
     .coins = 5,
     .help = "help_08.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_yifu.png",
     .anchor = {0.5f, 1},
     .desk = {},
     .book = "td_book_01.png",
     .coins = 5,
     .help = "help_01.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_tiwenbiao.png",
     .anchor = {0.5f, 1},
     .desk = {},
     .book = "td_book_02.png",
     .coins = 5,
     .help = "help_02.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_xueya3.png",
     .anchor = {0.5f, 0.5f},
     .desk = {},
     .book = "td_book_03.png",
     .coins = 5,
     .help = "help_03.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_yangqiji.png",
     .anchor = {0.5f, 1},
     .desk = {},
     .book = "td_book_04.png",
     .coins = 5,
     .help = "help_04.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_seiss1.png",
     .anchor = {0.5f, 1},
     .desk = {},
     .book = "td_book_05.png",
     .coins = 5,
     .help = "help_05.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_chazi0.png",
     .anchor = {0, 0},
     .desk = {},
     .book = "td_book_06.png",
     .coins = 10,
     .help = "help_06.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_erji1.png",
     .anchor = {0, 0},
     .desk = {},
     .book = "td_book_07.png",
     .coins = 10,
     .help = "help_07.png",
     .scale = 1,
     .z = kToolZ},
    {.picture = "zgyf_dianfshan1.png",
     .anchor = {0.5f, 1},
     .desk = {},
     .book = "td_book_09.png",
     .coins = 50,
     .help = "help_09.png",
     .scale = 1,
     .z = kToolZ},
};

// A picture that cannot be loaded gives a zero size, so layout sums go on with 0 instead of
// touching a null texture.
Size sizeOf(const char* picture) {
    Texture2D* t = TextureCache::get()->addImage(picture);
    return t ? t->contentSize() : Size{};
}

// Falls back to an empty sprite when the picture cannot be loaded, so callers may chain calls
// without a null check. Such a sprite has no width, which is how initBody() notices a missing
// desk.
Sprite* spriteOf(const char* picture) {
    Sprite* s = Sprite::create(picture);
    return s ? s : Sprite::create();
}

// A part of the mother, placed from her top edge as the art measures it.
Sprite* addPart(Sprite* body, const char* picture, Vec2 at, int z = 0, Vec2 anchor = {0, 0}) {
    Sprite* part = spriteOf(picture);
    part->setAnchorPoint(anchor);
    part->setPosition(at);
    body->addChild(part, z);
    return part;
}

// How far the desk's page turns: the window's width in points, taken in the desk
// layer's units, so on a squarer window the page turns a little less than the window.
float pageWidth() { return Director::get()->getWinSize().width; }

}  // namespace

// The rows of kTools stand in the order of enum Tool. Tags, home points, done flags and help names
// are all reached by that same index, so a new tool must go into the table and the enum at the
// same place.
YL_PregnantWomenScene::YL_PregnantWomenScene() : ORB_CareScene(kLevel, kTools) {}

Scene* YL_PregnantWomenScene::scene() { return sceneWith(create()); }

bool YL_PregnantWomenScene::init() {
    if (!ORB_CareScene::init()) return false;
    // The gift button halfway up the right edge.
    if (giftItem && giftItem->getParent())
        giftItem->getParent()->setPosition(W() - giftItem->getContentSize().width / 2, H() / 2);
    // Needs the base set-up to be over, because the book's place depends on the gift button and
    // the book works on the toolItems list.
    bookInit();
    topBar = ORB_CommonTopToolBarLayer::create(this, true);
    addChild(topBar, kLevel.barZ);
    return true;
}

void YL_PregnantWomenScene::bookInit() {
    // The book keeps the same distance from the left edge as the gift button has from the right: a
    // button 120 wide stands at W() - 60 and the book at 60. Without a gift button the width
    // counts as 0.
    const float giftWidth = giftItem ? giftItem->getContentSize().width : 0;
    toolBook = YL_GameToolsResultDialog::AddToolsResultDialogToParentNode(
        bookLayer, {giftWidth / 2, 0.71f * H()}, &toolItems);
    if (toolBook) toolBook->setGameToolsResultDialogDelegate(this);
}

// --- the room and the mother -------------------------------------------------

void YL_PregnantWomenScene::initBody() {
    // The z values, not the order of adding, seat the mother between chair (1) and desk (3). Her
    // parts have to exist before playZhayanAction(), which uses face without a check.
    const float s = sizeScale;
    Sprite* chair = spriteOf("yizi.png");
    chair->setAnchorPoint({0.5f, 0});
    chair->setPosition(W() / 2, 50 * s);
    toolLayer->addChild(chair, 1);

    Sprite* desk = spriteOf("zhuozi.png");
    // An empty sprite has no width to fit to the window, so it is added as it is, at the same z.
    if (desk->getContentSize().width > 0)
        spanWindow(desk, 3, false);
    else
        toolLayer->addChild(desk, 3);

    initPeople();
    playZhayanAction();
}

void YL_PregnantWomenScene::initPeople() {
    const float s = sizeScale;
    // The body's lower edge rests on y = 0, and her parts are its children, so they follow when
    // she is moved or scaled. Their heights are taken down from top: with sizeScale 1 and a body
    // 900 tall, the face lies at y = 900 - 335 = 565.
    body = spriteOf("mum_body_1.png");
    body->setAnchorPoint({0.5f, 0});
    body->setPosition(W() / 2, 0);
    toolLayer->addChild(body, 2);
    bodySize = body->getContentSize();
    const float top = bodySize.height;

    // The negative z draws this hair behind the body picture, while the parts at 0 lie over it.
    addPart(body, "mum_hair.png", {192 * s, top - 390 * s}, -1);
    face = addPart(body, "mum_face1_1.png", {227 * s, top - 335 * s});
    addPart(body, "mum_eh_1.png", {200 * s, top - 334 * s});
    addPart(body, "mum_eh_2.png", {373 * s, top - 334 * s});
    clothes = addPart(body, "mum_yy_1.png", {214 * s, top - 494 * s});
    // Both locks hang from their top right corner, so that playHairAction() turns them about that
    // point. Adding their own size keeps the lower left corner where the art has it: at sizeScale
    // 1, a first lock of 40 by 60 on a body 900 tall is pinned at (320, 781) and begins at (280,
    // 721).
    const Size hair1 = sizeOf("mum_hair_1.png"), hair2 = sizeOf("mum_hair_2.png");
    hairPiece[0] =
        addPart(body, "mum_hair_1.png", {280 * s + hair1.width, top - 179 * s + hair1.height}, 0, {1, 1});
    hairPiece[1] =
        addPart(body, "mum_hair_2.png", {292 * s + hair2.width, top - 175 * s + hair2.height}, 0, {1, 1});
    stretchMarks = addPart(body, "rsw.png", {225 * s, top - 625 * s});
}

// --- the desk ----------------------------------------------------------------

void YL_PregnantWomenScene::initTools() {
    // The base class must be named here: initTool() is overridden to call initTools(), so a plain
    // call would recurse without end. It also has to come first, since the lines below read
    // tools_.
    ORB_CareScene::initTool();
    const float s = sizeScale;
    const float page = pageWidth();
    auto h = [](Sprite* t) { return t->getContentSize().height; };
    auto w = [](Sprite* t) { return t->getContentSize().width; };

    const Size bottle = sizeOf("zgyf_seiss.png"), plate = sizeOf("zgyf_shuiguopen.png"),
               mp3 = sizeOf("zgyf_mp3.png");
    WVTouchableSprite* const* t = tools_.data();
    // These are the places on the visible page, without the page offset. Most tools hang from
    // their top centre, so 1.1 heights leave a tenth of the height below them: a thermometer 200
    // tall at sizeScale 1 has its top at 320 and its bottom at 120. The fork and earphones are
    // anchored at the lower left, hence the half width taken off to centre them.
    homePoints = {
        Vec2{0.1f * W(), 1.1f * h(t[OliveOil]) + 120 * s},
        Vec2{0.32f * W(), 1.1f * h(t[Clothes]) + 100 * s},
        Vec2{0.5f * W(), 1.1f * h(t[Thermometer]) + 100 * s},
        Vec2{0.7f * W(), 0.5f * h(t[Cuff]) + 50 * s},
        Vec2{0.9f * W(), 1.1f * h(t[Oxygen]) + 100 * s},
        Vec2{0.15f * W(), 1.1f * bottle.height + 100 * s},
        Vec2{0.36f * W() - w(t[Fork]) / 2, 0.1f * h(t[Fork]) + 100 * s},
        Vec2{0.61f * W() - w(t[Earphones]) / 2, 100 * s},
        Vec2{0.85f * W(), 1.1f * h(t[Fan]) + 100 * s},
    };
    // Tools from Vitamins on wait one page to the right, while homePoints keeps their final place.
    // With W() and the page both 1000, the vitamins start at x = 1150 and slide to 150.
    for (int i = 0; i < ToolCount; ++i) {
        WVTouchableSprite* tool = tools_[std::size_t(i)];
        tool->setTag(kFirstToolTag + i);
        tool->setPosition(homePoints[std::size_t(i)] + Vec2{i >= Vitamins ? page : 0, 0});
    }
    // The page-two copies lie unseen on their desk pictures until they are picked up.
    for (int i : {Vitamins, Fork, Earphones}) {
        tools_[std::size_t(i)]->setOpacity(0);
        tools_[std::size_t(i)]->setColor(kWhite);
    }
    tools_[Vitamins]->setScale(3);

    // Takes the place on the visible page and adds the page offset itself. The picture stays grey
    // until makeDue() turns it white.
    auto deskPicture = [&](const char* picture, Vec2 at) {
        Sprite* p = spriteOf(picture);
        p->setAnchorPoint({0.5f, 1});
        p->setPosition(at + Vec2{page, 0});
        p->setColor(kGrey);
        toolLayer->addChild(p, kDeskPictureZ);
        return p;
    };
    vitaminBottle = deskPicture("zgyf_seiss.png", homePoints[Vitamins]);
    fruitPlate = deskPicture("zgyf_shuiguopen.png", {0.36f * W(), 1.1f * plate.height + 100 * s});
    fruitPlate->setTag(kFirstToolTag + Fork);
    plateFork = spriteOf("zgyf_chazi0.png");
    // The fork's centre sits on the plate's top edge, and z -1 puts it behind the plate, so its
    // lower half is covered. As a child of the plate it slides along with it.
    plateFork->setPosition(plate.width / 2 + 20 * s, plate.height);
    fruitPlate->addChild(plateFork, -1);
    mp3Picture = deskPicture("zgyf_mp3.png", {0.6f * W(), 100 * s + mp3.height});

    mp3Player = spriteOf("zgyf_MP3_1.png");
    // Parked left of the room, with its right edge just touching x = 0.
    mp3Player->setPosition(-w(mp3Player) / 2, H() / 2);
    toolLayer->addChild(mp3Player, kDeskPictureZ);
    Sprite* notes = spriteOf("zgyf_MP3_2.png");
    notes->setPosition(w(mp3Player) / 2, h(mp3Player) / 2);
    mp3Player->addChild(notes);
    Animation* playing = care::framesOf({"zgyf_MP3_2.png", "zgyf_MP3_3.png", "zgyf_MP3_4.png"}, 0.2f);
    playing->setLoops(1);
    notes->runAction(repeatForever(animate(playing)));

    gauge = spriteOf("zgyf_xueyajibiao1.png");
    gauge->setPosition(-w(gauge), 0.3f * H());
    bookLayer->addChild(gauge, 2);
    gaugeBar = ProgressTimer::create(spriteOf("zgyf_xueyajibiao2.png"));
    gaugeBar->setType(ProgressTimerType::Bar);
    // With the midpoint at the bottom and change only in y, the bar fills upwards at full width:
    // 50 percent shows the lower half.
    gaugeBar->setMidpoint({0.5f, 0});
    gaugeBar->setBarChangeRate({0, 1});
    gaugeBar->setAnchorPoint({0.5f, 0});
    gaugeBar->setPosition(w(gauge) / 2, 0);
    gaugeBar->setPercentage(0);
    gauge->addChild(gaugeBar);

    // Marker and arrow are children of the body, so their places count from her lower left corner,
    // unlike the parts measured from the top. A point in the desk layer must be converted before
    // it is compared with them.
    marker = spriteOf("tool_tip.png");
    marker->setPosition(248 * s, 410 * s);
    marker->setVisible(false);
    body->addChild(marker, 5);
    arrow = spriteOf("ui_jt.png");
    arrow->setAnchorPoint({0, 0});
    arrow->setPosition(110 * s, 170 * s);
    arrow->setOpacity(100);
    // The pulse runs from the start, one second for each round, so showing the arrow later takes
    // no more than setVisible(true).
    arrow->runAction(repeatForever(sequence(fadeTo(0.5f, 255), fadeTo(0.5f, 100))));
    arrow->setVisible(false);
    body->addChild(arrow, 5);

    // The badge is a child of the fan and so travels with it when the page turns. With the lock
    // already open it is hidden, not removed.
    lockBadge = KXUtilities::addLockOnNode(tools_[Fan], 0);
    if (lockBadge) tools_[Fan]->reorderChild(lockBadge, 1);
    if (lockOpen() && lockBadge) lockBadge->setVisible(false);

    // One flag for each tool must exist before isDone() is asked, as it reads the vector without a
    // range check.
    done.assign(ToolCount, false);
    for (const care::ToolInfo& row : kTools) helpNames.emplace_back(row.help);
    // Only the first tool is announced here; nextTool() announces the later ones as each step
    // ends.
    playToolAnimation(tools_[OliveOil]);
}

Sprite* YL_PregnantWomenScene::getDeskPicture(int tool) const {
    // Vitamins, fork and earphones are seen through separate pictures, while the other tools are
    // their own picture. The index must lie between 0 and ToolCount - 1, because the default
    // branch uses it unchecked.
    switch (tool) {
        case Vitamins:
            return vitaminBottle;
        case Fork:
            return fruitPlate;
        case Earphones:
            return mp3Picture;
        default:
            return tools_[std::size_t(tool)];
    }
}

void YL_PregnantWomenScene::nextToolsSetInScene() {
    // Page-two items land exactly on their desk places, which later moves compare with.
    const Vec2 left{-pageWidth(), 0};
    // Page-one tools move by one page from where they are, page-two tools to a fixed point. This
    // is meant to run once: a second call would push the desk pictures another page left while
    // their tools stayed at home.
    for (int i = 0; i < ToolCount; ++i) {
        WVTouchableSprite* tool = tools_[std::size_t(i)];
        tool->runAction(
            moveTo(0.2f, i >= Vitamins ? homePoints[std::size_t(i)] : tool->getPosition() + left));
    }
    for (Sprite* p : {vitaminBottle, fruitPlate, mp3Picture})
        p->runAction(moveTo(0.2f, p->getPosition() + left));
}

// --- the help picture --------------------------------------------------------

void YL_PregnantWomenScene::didStartMovingSprite(WVTouchableSprite* tool) {
    // While busy is set, the drag start ends here: the base class is not told, and the help
    // picture, the stacking and the mother's face stay as they are.
    checkToolsMoveScope(tool);
    if (busy) return;
    ORB_CareScene::didStartMovingSprite(tool);
    // The fan's help goes to the left edge, the others' to the right edge below the ad strip. With
    // H() 1000, a strip of 90, a picture 100 tall and sizeScale 1, its centre lies at 1000 - 90 -
    // 110 - 20 = 780.
    if (helpPicture) {
        const Size hs = helpPicture->getContentSize();
        const float strip = adStrip ? adStrip->getContentSize().height : 0;
        if (tool == tools_[Fan])
            helpPicture->setPosition(hs.width / 2, 0.4f * H());
        else
            helpPicture->setPosition(W() - hs.width / 2, H() - strip - 1.1f * hs.height - 20 * sizeScale);
    }
    // Lifts the dragged tool over the desk pictures and the mother, whose marker and arrow are
    // drawn with her at z 2.
    toolLayer->reorderChild(tool, 200);
    stopPeopleAction();
    playZhayanAction();
}

// --- faces and hair ----------------------------------------------------------

void YL_PregnantWomenScene::faceLoop(std::initializer_list<std::string> frames) {
    // The old loop is stopped first, or two animations would fight over the same sprite. The pause
    // is 2, 3 or 4 seconds (a random 7 gives 7 % 3 + 2 = 3), drawn once for each call, so it stays
    // the same until the next one.
    face->stopAllActions();
    const float pause = float(sys::lrand48() % 3 + 2);
    face->runAction(repeatForever(sequence(animate(care::framesOf(frames, 0.2f)), delay(pause))));
}

void YL_PregnantWomenScene::playZhayanAction() {
    faceLoop({"mum_face1_1.png", "mum_face1_2.png", "mum_face1_1.png"});
}

void YL_PregnantWomenScene::playSmileAction() {
    // The frame time is fixed in faceLoop(), so naming the smile three times is what holds it for
    // 0.6 seconds.
    faceLoop({"mum_face3_1.png", "mum_face3_1.png", "mum_face3_1.png", "mum_face1_1.png"});
}

void YL_PregnantWomenScene::playHairAction() {
    // Swings each lock by 10 degrees and back in 0.2 seconds. Nothing is stopped here, so a
    // repeated call without stopPeopleAction() in between would pile a second sway on the first.
    for (Sprite* piece : hairPiece)
        piece->runAction(repeatForever(sequence(rotateTo(0.1f, 10), rotateTo(0.1f, 0))));
}

void YL_PregnantWomenScene::stopPeopleAction() {
    // Stopping an action leaves the sprite at whatever frame or angle it had reached, so the
    // resting face and the upright hair are set by hand. Blinking ends too; a caller that wants it
    // must start a loop afterwards.
    face->stopAllActions();
    face->setTexture(TextureCache::get()->addImage("mum_face1_1.png"));
    for (Sprite* piece : hairPiece) {
        piece->stopAllActions();
        piece->setRotation(0);
    }
}

void YL_PregnantWomenScene::chew() {
    stopPeopleAction();
    // One pass of eight frames, 1.6 seconds, closing on the resting face. No loop follows by
    // itself; the next drag or the smile after the last bite starts one.
    face->runAction(
        animate(care::framesOf({"mum_face4_1.png", "mum_face4_2.png", "mum_face4_3.png", "mum_face4_2.png",
                                "mum_face4_3.png", "mum_face4_2.png", "mum_face4_3.png", "mum_face1_1.png"},
                               0.2f)));
}

// --- what comes due next -----------------------------------------------------

void YL_PregnantWomenScene::makeDue(Sprite* picture) {
    picture->setColor(kWhite);
    playToolAnimation(picture);
}

void YL_PregnantWomenScene::nextTool(int index) {
    // The index is that of the tool just finished, and the branch prepares its successor: Cuff (3)
    // lights up and enables Oxygen (4).
    switch (index) {
        case OliveOil:
        case Clothes:
        case Thermometer:
        case Cuff:
            makeDue(tools_[std::size_t(index + 1)]);
            tools_[std::size_t(index + 1)]->setTouchEnabled(true);
            break;
        case Oxygen:
            // From here on the lit picture and the touched tool are two sprites: the bottle is
            // turned white, while the unseen tool above the desk takes the touch. The page turns
            // 0.2 seconds later.
            makeDue(vitaminBottle);
            tools_[Vitamins]->setTouchEnabled(true);
            runAction(sequence(delay(0.2f), call([this] { nextToolsSetInScene(); })));
            break;
        case Vitamins:
            makeDue(fruitPlate);
            tools_[Fork]->setTouchEnabled(true);
            // The bubble call stays ahead of setForkPicture(), which is given whatever fruitIndex
            // holds by then; the field starts at -1.
            toolsTipNeedEatShuiguo(false);
            setForkPicture(fruitIndex);
            break;
        case Fork:
            // The carried fork vanishes and the one on the plate shows again, so the fork seems to
            // have been put back.
            tools_[Fork]->setOpacity(0);
            plateFork->setOpacity(255);
            stopPeopleAction();
            playSmileAction();
            makeDue(mp3Picture);
            tools_[Earphones]->setTouchEnabled(true);
            break;
        case Earphones:
            mp3Picture->setVisible(true);
            tools_[Earphones]->setVisible(false);
            mp3Player->setVisible(false);
            stopPeopleAction();
            playSmileAction();
            setToolStatus(true, tools_[Fan]);
            // The shared menu music comes back, unless the child has turned music off.
            {
                Audio* audio = Audio::get();
                audio->stopBackgroundMusic();
                audio->preloadBackgroundMusic("game.mp3");
                audio->playBackgroundMusic("game.mp3", true);
                if (!GameSharedService::getGameInstance()->musicOn) audio->stopBackgroundMusic();
            }
            break;
        default:
            // Reached for the fan, the last tool. The balloons then lead through
            // CheerfulBalloonActionEnd() to onToolBarClickNextCoins(), which stores the pass.
            tools_[Fan]->stopAllActions();
            stopPeopleAction();
            playSmileAction();
            raiseBalloons();
            break;
    }
}

// --- the fan's lock and the end ----------------------------------------------

void YL_PregnantWomenScene::ccTouchesBegan(const std::vector<Touch*>& touches) {
    // The cuff sees touches before the busy check, so pumping goes on counting while the rest of
    // the scene is held.
    tapCuff(touches);
    if (!busy) ORB_CareScene::ccTouchesBegan(touches);
}

// The level is passed once the balloons have gone.
void YL_PregnantWomenScene::CheerfulBalloonActionEnd() { onToolBarClickNextCoins(); }

void YL_PregnantWomenScene::onToolBarClickNextCoins() {
    // The balloon end and the tool bar share this way out, so the level is recorded and
    // congratulated alike in both cases.
    GameSharedService::getGameInstance()->lastPassedLevel = level_.number;
    storePassed();
    congratulate(false);
}

void YL_PregnantWomenScene::closeCongratulationsAlert() {
    if (!topBar) return;
    // Either button may be absent from the bar, so each is checked on its own.
    if (topBar->skipButton) topBar->skipButton->setEnabled(true);
    if (topBar->doneButton) topBar->doneButton->setEnabled(true);
}
