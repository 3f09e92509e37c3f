// Layout helpers on a window taller than the design, the price tables, the
// bonus reminders, the digit and lock widgets, and the screenshot with the
// requests that hand it on.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/actions/Actions.h"
#include "engine/node/Layer.h"
#include "engine/platform/Notifications.h"
#include "kit/BgLayer.h"
#include "kit/Utilities.h"
#include "shell/StoredKeys.h"

namespace kittest {
namespace {

using UtilitiesTest = KitTest;

// Window height minus design height, 53.33 points. A 320 by 480 design keeps scale 1 here, so
// pinning it to the top edge must raise it by this much.
constexpr float kExtra = 533.333333f - 480;  // the window's height over the design's

// The fit scale is the smaller of window width over design width and window height over design
// height, the fill scale the larger. For 320 by 480 the two ratios are 1 and 1.111, so fit gives 1
// and fill gives 1.111.
TEST_F(UtilitiesTest, PinsLayersToCornersAndEdgesAtTheFitScale) {
    EXPECT_FLOAT_EQ(KXUtilities::calculateFitScaleTimes({320, 480}), 1.0f);
    EXPECT_FLOAT_EQ(KXUtilities::calculateFillScaleTimes({320, 480}), 533.333333f / 480);

    using Pin = void (*)(Node*, Size);
    // The position is that of the layer's lower left corner, because the helpers must leave the
    // anchor at (0, 0). For the 160 by 400 panel the ratios are 2 and 1.333; the smaller one makes
    // it 213.33 wide, so pinning it right gives x = 320 - 213.33 = 106.67.
    struct Case {
        const char* name;
        Pin pin;
        Size design;
        float scale;
        Vec2 position;
    } cases[] = {
        {"left bottom", KXUtilities::scaleLayerToLeftbottom, {320, 480}, 1, {0, 0}},
        {"right bottom", KXUtilities::scaleLayerToRightbottom, {320, 480}, 1, {0, 0}},
        {"left top", KXUtilities::scaleLayerToLeftTop, {320, 480}, 1, {0, kExtra}},
        {"right top", KXUtilities::scaleLayerToRightTop, {320, 480}, 1, {0, kExtra}},
        {"middle top", KXUtilities::scaleLayerToMiddleTop, {320, 480}, 1, {0, kExtra}},
        {"middle bottom", KXUtilities::scaleLayerToMiddleBottom, {320, 480}, 1, {0, 0}},
        // A narrow panel is scaled up to fit the height and pinned sideways.
        {"right bottom, narrow",
         KXUtilities::scaleLayerToRightbottom,
         {160, 400},
         4 / 3.0f,
         {320 - 160 * 4 / 3.0f, 0}},
        {"middle top, narrow",
         KXUtilities::scaleLayerToMiddleTop,
         {160, 400},
         4 / 3.0f,
         {160 - 80 * 4 / 3.0f, 533.333333f - 400 * 4 / 3.0f}},
        {"left top, wide", KXUtilities::scaleLayerToLeftTop, {640, 200}, 0.5f, {0, 533.333333f - 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layer* layer = Layer::create();
        layer->setAnchorPoint({0.5f, 0.5f});
        c.pin(layer, c.design);
        EXPECT_EQ(layer->getAnchorPoint(), (Vec2{0, 0}));
        EXPECT_FLOAT_EQ(layer->getScale(), c.scale);
        // A fixed tolerance is needed because some expected values are differences close to zero,
        // such as 533.33 - 400 * 4 / 3, where EXPECT_FLOAT_EQ would allow almost no rounding
        // error.
        EXPECT_NEAR(layer->getPositionX(), c.position.x, 1e-3);
        EXPECT_NEAR(layer->getPositionY(), c.position.y, 1e-3);
    }
}

// The platform changes halfway through, so isIpadShow and shouldShowHighRetinaImages must follow
// the Director's current setting. isShowHighRetinaImages stays false even on the iPad, so the two
// similar names cannot stand in for each other.
TEST_F(UtilitiesTest, DeviceClassesAreFalseOnThePhonePlatform) {
    EXPECT_FALSE(KXUtilities::isIpadShow());
    EXPECT_FALSE(KXUtilities::isShowHighRetinaImages());
    EXPECT_FALSE(KXUtilities::shouldShowHighRetinaImages());
    Director::get()->setTargetPlatform(TargetPlatform::IPad);
    EXPECT_TRUE(KXUtilities::isIpadShow());
    EXPECT_TRUE(KXUtilities::shouldShowHighRetinaImages());
    EXPECT_FALSE(KXUtilities::isShowHighRetinaImages());
}

// The arrays are indexed by level: level 2 costs 100 coins and no gems, level 6 costs 6000 coins
// and 200 gems. Levels without a price, -1 and 7 included, must give 0.
TEST_F(UtilitiesTest, LevelPricesAndNothingOutsideTheTable) {
    const int coins[] = {0, 0, 100, 600, 1500, 3200, 6000, 0};
    const int gems[] = {0, 0, 0, 20, 60, 120, 200, 0};
    for (int level = 0; level <= 7; ++level) {
        EXPECT_EQ(KXUtilities::getLevelUpNeedCoins(level), coins[level]) << level;
        EXPECT_EQ(KXUtilities::getLevelUpNeedGems(level), gems[level]) << level;
    }
    EXPECT_EQ(KXUtilities::getLevelUpNeedCoins(-1), 0);
}

// With 9 bonuses stored the tenth is still to come, so three reminders are set a day apart: 30,
// 86430 and 172830 seconds from now. At 10 none is set.
TEST_F(UtilitiesTest, BonusRemindersStopAfterTheTenthBonus) {
    Store::get()->setInt(keys::kBonusTimes, 9);
    KXUtilities::sendLifeFullNotification(30);
    const auto scheduled = java.takeCalls();
    std::vector<int> delays;
    for (const auto& call : scheduled)
        if (call.method == "setLocalNotification") delays.push_back(std::get<int>(call.args.back()));
    EXPECT_EQ(delays, (std::vector<int>{30, 30 + 86400, 30 + 2 * 86400}));

    // The earlier takeCalls emptied the record, so the list below belongs to this second call
    // alone. Old reminders are cancelled even when no new ones follow.
    Store::get()->setInt(keys::kBonusTimes, 10);
    KXUtilities::sendLifeFullNotification(30);
    EXPECT_EQ(javaMethods(), (std::vector<std::string>{"cancelLocalNotification", "cancelLocalNotification",
                                                       "cancelLocalNotification"}));
}

TEST_F(UtilitiesTest, SmallHelpers) {
    EXPECT_EQ(KXUtilities::getBonusPath("b1.png"), "bonus/b1.png");
    EXPECT_EQ(KXUtilities::convertIntToString(-42), "-42");

    int posted = 0;
    Object observer;
    NotificationCenter::get()->addObserver(
        &observer, [&](Object*) { ++posted; }, notes::kCoinsChanged);
    KXUtilities::setMyCoins(250);
    // The callback holds a reference to posted, so it has to be removed before the test's locals
    // go away.
    NotificationCenter::get()->removeAllObservers(&observer);
    EXPECT_EQ(KXUtilities::getMyCoins(), 250);
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(Store::get()->hasUnflushedWrites());

    struct Items : KXScrollViewDataSource {
        unsigned numberOfItems(Node*) override { return 7; }
    } items;
    EXPECT_EQ(KXUtilities::getBeginAddLockIndex(&items, nullptr, 0.5f), 3);

    picture("suo.png", 16, 20);
    Node* box = Node::create();
    box->setContentSize({60, 40});
    Sprite* lock = KXUtilities::addLockOnNode(box, 77);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getParent(), box);
    EXPECT_EQ(lock->getTag(), 77);
    EXPECT_EQ(lock->getPosition(), (Vec2{30, 20}));

    Node* a = Node::create();
    scene->addChild(a, 1);
    scene->addChild(Node::create(), 2);
    // No frame runs in this test, so a ten second delay cannot end by itself. The count of 0 at
    // the end shows that changing the order also stops the node's actions.
    a->runAction(delay(10));
    KXUtilities::changZOrderForNode(a, 3);
    EXPECT_EQ(a->getParent(), scene);
    EXPECT_EQ(a->getZOrder(), 3);
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
}

TEST_F(UtilitiesTest, DigitLabelDrawsOnlyDigits) {
    for (char c = '0'; c <= '9'; ++c) picture(std::string("ul_lv-shuzi") + c + ".png", 12, 16);
    WVImageLabelSpriteFormated* label = KXUtilities::font_gk_number(
        WVImageLabelSpriteFileType::ImageFile, WVImageLabelSpriteTextAlignment::Center, 5, 2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getMaxLength(), 5u);
    EXPECT_EQ(label->getRemainder(), 2u);
    label->setText("1,500");
    std::vector<std::string> names;
    for (const auto& s : label->characterSprites()) names.push_back(s->pictureName());
    EXPECT_EQ(names, (std::vector<std::string>{"ul_lv-shuzi1.png", "ul_lv-shuzi5.png", "ul_lv-shuzi0.png",
                                               "ul_lv-shuzi0.png"}));
}

TEST_F(UtilitiesTest, ScreenshotIsWrittenWhereTheRequestsLookForIt) {
    // 160 points is half the window. The picture is 480 pixels wide, 1.5 to a point, so red ends
    // at x = 240, between the probes at 100 and 380.
    LayerColor* red = LayerColor::create({255, 0, 0, 255}, 160, 533.333333f);
    std::vector<Node*> nodes{red};
    ASSERT_TRUE(KXUtilities::saveScreenToFile("ignored", &nodes));
    const std::string path = (dir / "data" / "screen.png").string();
    EXPECT_EQ(KXUtilities::screenshotPath(), path);
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Guards the read of byte 25. A PNG opens with 8 signature bytes, then the header's length,
    // type, width and height at 4 bytes each, then the bit depth at 24, which puts the colour type
    // at 25.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], 2);  // PNG colour type: RGB, no alpha
    Image image;
    ASSERT_TRUE(image.initWithFile(path));
    EXPECT_EQ(image.width(), 480);
    EXPECT_NEAR(image.height(), 800, 1);
    auto at = [&](int x, int y) { return &image.pixels()[(std::size_t(y) * image.width() + x) * 4]; };
    EXPECT_EQ(at(100, 400)[0], 255);  // the red left half
    EXPECT_EQ(at(100, 400)[1], 0);
    EXPECT_EQ(at(380, 400)[0], 0);

    java.takeCalls();
    KXUtilities::mail(nullptr);
    KXUtilities::save(nullptr);
    std::vector<std::pair<std::string, std::string>> requests;
    for (const auto& call : java.takeCalls())
        if (call.method != "getAlbumPath")
            requests.emplace_back(call.method, std::get<std::string>(call.args[0]));
    EXPECT_EQ(requests, (std::vector<std::pair<std::string, std::string>>{{"shareByEmailWithFile", path},
                                                                          {"saveToAlbumWithFile", path}}));

    // An album folder that cannot take the file is reported.
    java.setAlbumPath((dir / "no" / "such" / "folder").string() + "/");
    EXPECT_FALSE(KXUtilities::saveScreenToFile("ignored", &nodes));
}

TEST_F(UtilitiesTest, BackgroundFillsTheWindowFromItsCentre) {
    // The pictures are made first because the local variable named picture below hides the
    // fixture's function of that name.
    picture("room.png", 320, 480);
    picture("night.png", 320, 480);
    KXBgLayer* bg = KXBgLayer::layerWithFile("room.png");
    ASSERT_NE(bg, nullptr);
    Sprite* picture = bg->getBackgroundSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), bg);
    EXPECT_EQ(picture->getPosition(), (Vec2{160, 533.333333f / 2}));
    EXPECT_FLOAT_EQ(picture->getScale(), 533.333333f / 480);
    Texture2D* night = TextureCache::get()->addImage("night.png");
    bg->setBackground("night.png");
    EXPECT_EQ(bg->getBackgroundTexture(), night);

    // A missing picture still gives a layer, only without a texture, so a caller has to look at
    // the texture to notice.
    KXBgLayer* bare = KXBgLayer::layerWithFile("nothing.png");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getBackgroundTexture(), nullptr);
}

}  // namespace
}  // namespace kittest
