// The web image sprite and the offer box against a web server on 127.0.0.1,
// with the offer wall's answer arriving on a thread of its own, as the Java
// part's callback does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../support/Loopback.h"
#include "FakeJava.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/text/LabelBMFont.h"
#include "kit/spare/RewardDownloadView.h"
#include "kit/spare/SpriteWeb.h"
#include "shell/GameSharedService.h"
#include "shell/JQSpread.h"
#include "shell/PubShareService.h"
#include "spare_stage.h"
#include "support/CacheManager.h"

using namespace engine;
using KXSupports::KXCacheManager;
using KXSupports::KXDownloadManager;
using KXUI::KXSpriteWeb;
using loopback::Gate;
using sparetest::SpareStage;

namespace {

// Follows a picture from a local web server through the download and the cache into a sprite, and
// an offer from the Java callback through shared game state into the box that polls for it.
// WebStage starts the game, points the cache at the writable folder and sets up the server's
// answers once per test. Tests then step frames until a sprite leaves its loading state, because
// results reach the sprites while the game runs. A gate holds one answer back, so that a test can
// act in the middle of a transfer. The last fixture measures the box's layout on top of all this.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A PNG header that claims a picture of 100000 x 100000 pixels.
std::string hugeHeader() {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The lengths are given because these pieces hold zero bytes, and a string built from the bare
    // literal would end at the first one.
    png += std::string("\0\0\0\x0dIHDR", 8);
    png += std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00\x00\x00", 13);
    png += std::string("\0\0\0\0", 4);
    // Nothing but zeros follows the header, so there is no picture data behind the claim. Unpacked
    // at 4 bytes a pixel, the claimed size would need 40 GB.
    return png + std::string(64, '\0');
}

// A square picture of four colours, one a quarter (red, green above; blue,
// yellow below), as the bytes of a PNG file.
const Color3B kQuarters[4] = {{230, 40, 40}, {40, 200, 40}, {40, 40, 230}, {240, 220, 20}};
// Needs a started stage for the writable folder, where it leaves quarters.png behind. An even side
// gives four equal quarters.
std::string quarters(int side) {
    std::vector<uint8_t> rgba(std::size_t(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The lower half adds 2 and the right half adds 1. With a side of 200, the pixel x
            // 150, y 20 gets 0 + 1, green, and x 150, y 120 gets 2 + 1, yellow.
            const Color3B c = kQuarters[(y >= side / 2) * 2 + (x >= side / 2)];
            uint8_t* p = &rgba[(std::size_t(y) * side + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    Ref<Image> image = new Image();
    // The new image starts with one reference and the Ref adds its own; dropping the first leaves
    // the Ref as sole owner, so the image is freed on return.
    image->release();
    image->initWithRGBA(side, side, std::move(rgba), true);
    const std::string path = FileUtils::get()->getWritablePath() + "quarters.png";
    image->saveToFile(path);
    return fileBytes(path);
}

// Keeps the calls in order. Comparing the whole list with one entry also proves that no second
// call came.
class Watcher : public KXUI::KXSpriteWebDelegate {
public:
    void spriteWebDidFail(KXSpriteWeb*) override { events.push_back("fail"); }
    void spriteWebDidFinish(KXSpriteWeb*) override { events.push_back("finish"); }
    std::vector<std::string> events;
};

class WebStage : public SpareStage {
protected:
    // May be called again within a test to restart the stage at another size. The stage comes
    // first because the lines after it use the running game's files, and the cache folder is set
    // again each time, while the server keeps its routes.
    Scene* open(offscreen::Options o = {}) {
        Scene* s = stage(o);
        KXCacheManager::shareManager()->setCachePath(FileUtils::get()->getWritablePath());
        if (!served) serve();
        return s;
    }
    // Loads all the pictures before any route exists, since the handlers read these members
    // whenever a request comes in.
    void serve() {
        served = true;
        png = fileBytes(FileUtils::get()->fullPathForFilename("ui_cup1.png"));
        icon = quarters(200);  // the default icon's pixel size
        portrait = fileBytes(FileUtils::get()->fullPathForFilename("help_05.png"));
        auto& http = server.http();
        http.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(icon, "image/png");
        });
        http.Get("/portrait.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(portrait, "image/png");
        });
        http.Get("/cup.png", [this](const httplib::Request&, httplib::Response& res) {
            server.hit("/cup.png");
            res.set_content(png, "image/png");
        });
        http.Get("/held.png", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so a test that sees the hit knows the request has arrived
            // and its answer is still held back.
            server.hit("/held.png");
            held.wait();
            res.set_content(png, "image/png");
        });
        // The request itself succeeds; only the bytes are wrong, so the failure has to come from
        // reading them as a picture.
        http.Get("/junk.png", [this](const httplib::Request&, httplib::Response& res) {
            server.hit("/junk.png");
            res.set_content("this is no picture", "text/plain");
        });
        http.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(hugeHeader(), "image/png");
        });
        server.own(held);
    }
    void TearDown() override {
        // Opened before the wait below: a transfer still held at the gate could not end, and the
        // wait would fail.
        held.open();
        // Every transfer has ended before the stage goes.
        EXPECT_TRUE(loopback::stepUntil([&] {
            for (auto u : {"/cup.png", "/held.png", "/junk.png", "/huge.png", "/icon.png", "/portrait.png"})
                if (KXDownloadManager::shareManager()->isDownloading(server.url(u))) return false;
            return true;
        }));
        h().step(2);
        SpareStage::TearDown();
    }
    // True once the sprite has left Loading, however it ended. Done, Failed and Cancelled all
    // count, so callers check the outcome themselves.
    bool settle(KXSpriteWeb* s) {
        return loopback::stepUntil([&] { return s->getState() != KXSpriteWeb::State::Loading; });
    }

    bool served = false;
    std::string png, icon, portrait;
    // Declared before the server and therefore destroyed after it, like the pictures above, so
    // what the handlers use outlasts the server.
    Gate held;
    loopback::Server server;
};

class SupportSpriteWeb : public WebStage {};

TEST_F(SupportSpriteWeb, ADownloadedPictureReplacesTheDefaultAndIsCached) {
    Scene* scene = open();
    Watcher w;
    const std::string url = server.url("/cup.png");
    KXSpriteWeb* s = KXSpriteWeb::create(url.c_str(), "rew_ui_icond.png", "ui_cancel.png", &w, true);
    ASSERT_NE(s, nullptr);
    scene->addChild(s);
    // No frame has been stepped yet, so the default picture is what shows while the transfer is
    // under way.
    EXPECT_EQ(s->getState(), KXSpriteWeb::State::Loading);
    EXPECT_EQ(s->pictureName(), "rew_ui_icond.png");
    ASSERT_TRUE(settle(s));
    EXPECT_EQ(w.events, std::vector<std::string>{"finish"});
    EXPECT_EQ(s->pictureName(), url);
    // The cache holds the bytes exactly as the server sent them, not a picture saved anew.
    EXPECT_EQ(fileBytes(KXCacheManager::shareManager()->fullFilePathForURL(url)), png);
    EXPECT_EQ(s->getContentSize(), s->getTexture()->contentSize());  // resized to the new picture

    // A second sprite finds it in the cache: no transfer, told before create returns.
    Watcher again;
    // This sprite never joins the scene and no frame is stepped, so the call it hears can only
    // have come from within create. The count of 1 below shows that the server was not asked
    // again.
    KXSpriteWeb* t = KXSpriteWeb::create(url.c_str(), "rew_ui_icond.png", nullptr, &again, false);
    EXPECT_EQ(again.events, std::vector<std::string>{"finish"});
    EXPECT_EQ(t->getState(), KXSpriteWeb::State::Done);
    EXPECT_EQ(server.hits("/cup.png"), 1);
}

TEST_F(SupportSpriteWeb, ThingsThatAreNoPictureShowTheFailPicture) {
    Scene* scene = open();
    // Three ways to fail: text in place of a picture, a header claiming an enormous size, and a
    // path the server has no route for.
    for (auto path : {"/junk.png", "/huge.png", "/nothing-here.png"}) {
        Watcher w;
        KXSpriteWeb* s =
            KXSpriteWeb::create(server.url(path).c_str(), "rew_ui_icond.png", "ui_cancel.png", &w, false);
        scene->addChild(s);
        ASSERT_TRUE(settle(s)) << path;
        EXPECT_EQ(w.events, std::vector<std::string>{"fail"}) << path;
        EXPECT_EQ(s->pictureName(), "ui_cancel.png") << path;
    }
    Watcher w;
    KXSpriteWeb* empty = KXSpriteWeb::create("", "rew_ui_icond.png", nullptr, &w, false);
    // Checked right after create with no frame stepped, so this failure too is told before create
    // returns.
    EXPECT_EQ(w.events, std::vector<std::string>{"fail"});
    EXPECT_EQ(empty->pictureName(), "rew_ui_icond.png");  // no fail picture: the default stays
    KXSpriteWeb* bundled =
        KXSpriteWeb::create("bundle://ui_cup2.png", "rew_ui_icond.png", nullptr, nullptr, false);
    // The name keeps the whole URL with its scheme, not just the asset's file name.
    EXPECT_EQ(bundled->pictureName(), "bundle://ui_cup2.png");

    // A picture outside the asset folder is not shown, however it is named.
    const std::string outside = FileUtils::get()->getWritablePath() + "outside.png";
    // The file holds a good picture, so a refusal below can only be about where it lies. The
    // temporary stream closes at the end of the statement, which puts the bytes on disk before a
    // sprite looks for them.
    std::ofstream(outside, std::ios::binary) << png;
    // The same file is named once by its full path and once by climbing out of the asset folder;
    // both must end with the fail picture.
    for (const std::string& url : {"bundle://" + outside, "bundle://../" + outside}) {
        Watcher refused;
        KXSpriteWeb* s =
            KXSpriteWeb::create(url.c_str(), "rew_ui_icond.png", "ui_cancel.png", &refused, false);
        EXPECT_EQ(refused.events, std::vector<std::string>{"fail"}) << url;
        EXPECT_EQ(s->pictureName(), "ui_cancel.png") << url;
    }
}

TEST_F(SupportSpriteWeb, TheSameUrlWaitsAnotherWithdrawsAndAFailureIsTriedAgain) {
    Scene* scene = open();
    const std::string heldUrl = server.url("/held.png");
    KXSpriteWeb* s = KXSpriteWeb::create(heldUrl.c_str(), "rew_ui_icond.png", nullptr, nullptr, false);
    scene->addChild(s);
    // Waits until the server has the request, so the calls below meet a transfer that is truly
    // under way.
    ASSERT_TRUE(loopback::stepUntil([&] { return server.hits("/held.png") == 1; }));
    s->setRequestUrl(heldUrl);  // the same URL while loading: nothing
    EXPECT_TRUE(KXDownloadManager::shareManager()->isDownloading(heldUrl));
    const std::string junk = server.url("/junk.png");
    s->setRequestUrl(junk);  // another URL: the first transfer has no listener left
    // Withdrawn within the call: no frame has been stepped since the URL changed.
    EXPECT_FALSE(KXDownloadManager::shareManager()->isDownloading(heldUrl));
    ASSERT_TRUE(settle(s));
    EXPECT_EQ(s->getState(), KXSpriteWeb::State::Failed);
    s->setRequestUrl(junk);  // after a failure the same URL is fetched again
    ASSERT_TRUE(settle(s));
    // One hit for each request, which proves that the failed answer was not remembered and reused.
    EXPECT_EQ(server.hits("/junk.png"), 2);
}

TEST_F(SupportSpriteWeb, LeavingTheStageWhileLoadingStopsAndEnteringStartsAgain) {
    Scene* scene = open();
    const std::string url = server.url("/held.png");
    // The Ref keeps the sprite alive between leaving the scene and being added again; without it
    // the removal could free it.
    Ref<KXSpriteWeb> s = KXSpriteWeb::create(url.c_str(), "rew_ui_icond.png", nullptr, nullptr, false);
    scene->addChild(s);
    ASSERT_TRUE(loopback::stepUntil([&] { return server.hits("/held.png") == 1; }));
    s->removeFromParentAndCleanup(false);
    EXPECT_EQ(s->getState(), KXSpriteWeb::State::Cancelled);
    EXPECT_FALSE(KXDownloadManager::shareManager()->isDownloading(url));
    // Opened before the sprite returns, so the second request passes the gate without waiting.
    held.open();
    scene->addChild(s);
    EXPECT_EQ(s->getState(), KXSpriteWeb::State::Loading);
    ASSERT_TRUE(settle(s));
    EXPECT_EQ(s->pictureName(), url);
    // The second hit shows that the picture came from a new transfer and not from the one that was
    // withdrawn.
    EXPECT_EQ(server.hits("/held.png"), 2);
}

TEST_F(SupportSpriteWeb, ASpriteDestroyedWhileItsPictureLoadsHearsNothing) {
    Scene* scene = open();
    Watcher w;
    const std::string url = server.url("/held.png");
    KXSpriteWeb* s = KXSpriteWeb::create(url.c_str(), "rew_ui_icond.png", nullptr, &w, false);
    scene->addChild(s);
    ASSERT_TRUE(loopback::stepUntil([&] { return server.hits("/held.png") == 1; }));
    s->removeFromParentAndCleanup(true);
    // The scene was the sprite's last holder, so after this frame there is nothing left to tell.
    // The gate opens only now, which makes the answer arrive too late.
    h().step();  // freed
    held.open();
    // Ten frames give a late result time to be delivered, so the empty list means more than that
    // nothing has come yet.
    h().step(10);
    EXPECT_TRUE(w.events.empty());
    // Another sprite of the URL meanwhile: it alone is told.
    Watcher other;
    KXSpriteWeb* t = KXSpriteWeb::create(url.c_str(), "rew_ui_icond.png", nullptr, &other, false);
    scene->addChild(t);
    ASSERT_TRUE(settle(t));
    EXPECT_EQ(other.events, std::vector<std::string>{"finish"});
}

class SupportRewardView : public WebStage {
protected:
    // The game instance outlives a single test. NoOfferSaysSoAndCloseStopsTheWait ends with an
    // answer nobody took, which the next box would accept at its first look if the flags were not
    // cleared here.
    void SetUp() override {
        auto* state = GameSharedService::getGameInstance();
        state->rewardResponseArrived = false;
        state->rewardAvailable = false;
    }
    // Searches the nodes now on stage and gives null when no box is open, so a test asks again
    // after closing or reopening one.
    KXRewardDownloadView* view() {
        for (Node* n : h().nodes())
            if (auto* v = dynamic_cast<KXRewardDownloadView*>(n)) return v;
        return nullptr;
    }
    // The offer wall's answer, from a thread of the Java part's own.
    void answer(bool offer, const std::string& iconPath = "/cup.png") {
        JNIEnv* env = h().java().env();
        jstring s[5];
        // In the callback's order: the icon's address, the text, the link to open, the id and the
        // campaign. Only the icon is fetched from the test server.
        const std::string texts[5] = {server.url(iconPath), "A game with bubbles", "market://bubbles", "id-4",
                                      "campaign-5"};
        for (int i = 0; i < 5; ++i) s[i] = h().java().newString(texts[i].c_str());
        std::thread java([&] {
            if (offer)
                Java_org_littlenursery_game_PubShareService_didReceiveRewardResponse(env, nullptr, 0, s[0],
                                                                                     s[1], s[2], s[3], s[4]);
            else
                Java_org_littlenursery_game_PubShareService_didFailToReceiveRewardResponse(env, nullptr);
        });
        // Joined before returning, because the thread uses this function's locals by reference. By
        // then the answer lies in the shared state, but the box notices it only at its next look,
        // so callers step frames afterwards.
        java.join();
    }
};

TEST_F(SupportRewardView, AnOfferShowsTheAppAndItsButtonOpensIt) {
    open();
    JQSpread::showRewardDownloadViewWithKeyAndName("unlock_fengshan", "the fan", "0.99");
    h().step();
    KXRewardDownloadView* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(h().javaCalls("loadRewardRequest"), std::vector<std::string>{"0.99"});
    EXPECT_EQ(v->getTitleLabel()->getString(), "Download this app to unlock the fan");
    Node* wheel = h().find("gt_zr1.png");
    ASSERT_NE(wheel, nullptr);
    h().step(30);
    // Below -90 takes at least four looks, -120 degrees, so this shows the box polling again and
    // again and not just once.
    EXPECT_LT(wheel->getRotation(), -90);  // 30 degrees back at every look
    answer(true);
    // Enough for one more look, which takes the answer and swaps the wheel for the offer.
    h().step(6);
    EXPECT_EQ(h().find("gt_zr1.png"), nullptr);
    EXPECT_NE(h().find("rew_ui_bgtm.png"), nullptr);
    EXPECT_FALSE(GameSharedService::getGameInstance()->rewardResponseArrived);  // the answer is taken
    EXPECT_TRUE(GameSharedService::getGameInstance()->rewardIconUrl.empty());
    // The frame is there as soon as the answer is taken, but the icon still has to be downloaded.
    // It is found by its URL because that becomes the picture's name.
    ASSERT_TRUE(loopback::stepUntil([&] { return h().find(server.url("/cup.png")) != nullptr; }));
    ASSERT_TRUE(h().tapPicture("rew_ui_xzbtn.png"));
    ASSERT_TRUE(h().tapPicture("rew_ui_xzbtn.png"));  // as often as the child likes
    const auto calls = h().javaCalls("openRewardUrl");
    ASSERT_EQ(calls.size(), 2u);
    // The first three parts come from the Java answer, the last two from the key and name the box
    // was opened with.
    EXPECT_EQ(calls[0], "market://bubbles,id-4,campaign-5,unlock_fengshan,the fan");
}

TEST_F(SupportRewardView, NoOfferSaysSoAndCloseStopsTheWait) {
    Scene* scene = open();
    JQSpread::showRewardDownloadViewWithKeyAndName("k", "n", "1");
    h().step();
    answer(false);
    h().step(6);
    KXRewardDownloadView* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getTitleLabel()->getString(), "No App Available for Download Now!");
    EXPECT_EQ(h().find("gt_zr1.png"), nullptr);
    ASSERT_TRUE(h().tapPicture("rew_ui_gbbtn.png"));
    EXPECT_EQ(view(), nullptr);

    // Another box, closed while it waits: the request is withdrawn and nothing polls.
    JQSpread::showRewardDownloadViewWithKeyAndName("k", "n", "1");
    h().step(30);
    const std::size_t layers = scene->getChildrenCount();
    // Holding the layer keeps it valid after the box closes, so that its missing parent can be
    // checked.
    Ref<Node> last = scene->getChildren().back();  // the box's own layer
    ASSERT_TRUE(h().tapPicture("rew_ui_gbbtn.png"));
    EXPECT_EQ(scene->getChildrenCount(), layers - 1);
    EXPECT_EQ(last->getParent(), nullptr);
    // One withdrawal for each of the two boxes closed so far, though the first had already
    // received its answer.
    EXPECT_EQ(h().javaCalls("cancleRewardRequest").size(), 2u);
    answer(true);
    h().step(10);
    // A box still polling would have cleared the flag within these ten frames, as the first test
    // shows with six.
    EXPECT_TRUE(GameSharedService::getGameInstance()->rewardResponseArrived);  // nobody took it
}

TEST_F(SupportRewardView, ADownloadedIconFillsItsFrameWhole) {
    open();
    JQSpread::showRewardDownloadViewWithKeyAndName("k", "n", "1");
    h().step(30);  // the box has grown to its size
    answer(true, "/icon.png");
    const std::string url = server.url("/icon.png");
    ASSERT_TRUE(loopback::stepUntil([&] { return h().find(url) != nullptr; }));
    Node* shown = h().find(url);
    // 200 pixels are the 100 points of the default icon, as with an asset picture.
    EXPECT_EQ(shown->getContentSize(), Size(100, 100));
    const std::vector<uint8_t> screen = h().pixels();
    const int w = h().options().width, height = h().options().height;
    // Surface pixels per point, used below to turn a place on stage into a pixel.
    const float k = float(w) / h().windowSize().width;
    // The middles of the icon's quarters in its own 100 points. Y runs upwards here, so 75 is the
    // upper half and the order matches kQuarters: red, green, blue, yellow. A picture cut down to
    // one corner would show a single colour at all four.
    const Vec2 middles[4] = {{25, 75}, {75, 75}, {25, 25}, {75, 25}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = shown->convertToWorldSpace(middles[i]);
        // Rows of the screenshot run from the top while points count from the bottom, hence the
        // flip: in a surface 800 high, 100 pixels up is row 699. Each pixel takes 4 bytes.
        const uint8_t* p = &screen[(std::size_t(height - 1 - int(at.y * k)) * w + int(at.x * k)) * 4];
        EXPECT_NEAR(p[0], kQuarters[i].r, 8) << "quarter " << i;
        EXPECT_NEAR(p[1], kQuarters[i].g, 8) << "quarter " << i;
        EXPECT_NEAR(p[2], kQuarters[i].b, 8) << "quarter " << i;
    }
}

TEST_F(SupportRewardView, AnAnswerThatCameFirstIsTakenAtTheFirstLook) {
    open();
    // Answered before any box exists. Opening one must not clear the flag, or this answer would be
    // lost and the box would wait on.
    answer(false);
    JQSpread::showRewardDownloadViewWithKeyAndName("k", "n", "1");
    h().step(4);  // 4/60 s: before the first look
    EXPECT_TRUE(GameSharedService::getGameInstance()->rewardResponseArrived);
    // The fifth frame, 5/60 s or about 0.083 s after opening, brings the first look.
    h().step();
    EXPECT_FALSE(GameSharedService::getGameInstance()->rewardResponseArrived);
    EXPECT_EQ(view()->getTitleLabel()->getString(), "No App Available for Download Now!");
}

class SpareShots : public SupportRewardView {
protected:
    // Where a node of the box stands in the box's own points.
    static Vec2 inBox(Node* box, Node* n) {
        // A position counts in the parent's space, so it goes through the parent to the stage and
        // from there into the box. That works at any depth and cancels the box's own scale and
        // place.
        return box->convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    void expectAt(Node* b, const std::string& picture, Vec2 want) {
        Node* n = h().find(picture);
        // A fatal check leaves only this helper; the test calling it goes on to the next picture.
        ASSERT_NE(n, nullptr) << picture;
        const Vec2 got = inBox(b, n);
        EXPECT_NEAR(got.x, want.x, 0.01f) << picture;
        EXPECT_NEAR(got.y, want.y, 0.01f) << picture;
    }
    // Gives the first label whose text matches exactly, or null.
    Label* labelSaying(const std::string& text) {
        for (Node* n : h().nodes())
            if (auto* l = dynamic_cast<Label*>(n); l && l->getString() == text) return l;
        return nullptr;
    }
};

// The box laid out in its own points (w x h, its picture's size) against the
// phone's design size of 320 x 480, waiting and then with an offer, at a
// phone's and a tablet's shape; the screenshots stay for a person to look at.
TEST_F(SpareShots, TheOfferBoxWaitingAndWithAnOffer) {
    for (auto size : {std::pair{480, 800}, std::pair{768, 1024}}) {
        offscreen::Options o;
        o.width = size.first;
        o.height = size.second;
        // On the second round this restarts the game at the new shape, while the server and its
        // routes carry on.
        open(o);
        JQSpread::showRewardDownloadViewWithKeyAndName("k", "the bath duck", "1");
        h().step(30);  // grown to 1.1 in 0.3 s and back to 1 in 0.1 s
        keepShot("reward_waiting");
        KXRewardDownloadView* b = view();
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->getScale(), 1);
        // Its layer spans the window and is pinned to the lower left at the
        // scale that fits 320 x 480 in; the box stands at the layer's centre.
        const Size win = h().windowSize();
        const float fit = std::min(win.width / 320, win.height / 480);
        EXPECT_NEAR(h().centerOf(b).x, fit * win.width / 2, 0.01f);
        EXPECT_NEAR(h().centerOf(b).y, fit * win.height / 2, 0.01f);
        const float w = b->getContentSize().width, hgt = b->getContentSize().height;
        expectAt(b, "rew_ui_msd.png", {w / 2, hgt * 0.75f + 10});
        expectAt(b, "gt_zr1.png", {w / 2, hgt / 2});
        Node* close = h().find("rew_ui_gbbtn.png");
        ASSERT_NE(close, nullptr);
        const Size c = close->getContentSize();
        // Half its own size in from the right edge, and raised so that its top stands 30 points
        // above the box.
        expectAt(b, "rew_ui_gbbtn.png", {w - c.width / 2, hgt - c.height / 2 + 30});
        const Rect closeBox = h().boxOf(close);  // above the box's top edge, still on the glass
        EXPECT_LE(closeBox.maxX(), win.width + 0.5f);
        EXPECT_LE(closeBox.maxY(), win.height + 0.5f);
        LabelBMFont* title = b->getTitleLabel();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Download this app to unlock the bath duck");
        EXPECT_FLOAT_EQ(title->getScale(), 0.35f);

        // The icon comes from the web server.
        const std::string url = server.url("/portrait.png");
        // Filled in directly instead of through the Java callback; the box finds it at its next
        // look, which comes while the wait below steps frames.
        auto* state = GameSharedService::getGameInstance();
        state->rewardIconUrl = url;
        state->rewardText = "Bubble Pop";
        state->rewardAvailable = true;
        state->rewardResponseArrived = true;
        ASSERT_TRUE(loopback::stepUntil([&] { return h().find(url) != nullptr; }));
        h().step(2);
        keepShot("reward_offer");
        EXPECT_EQ(h().find("gt_zr1.png"), nullptr);
        // Icon and frame share one centre, the place where the wheel turned before, so their z
        // orders decide which is on top.
        expectAt(b, url, {w / 2, hgt / 2});
        expectAt(b, "rew_ui_bgtm.png", {w / 2, hgt / 2});
        EXPECT_EQ(h().find("rew_ui_bgtm.png")->getZOrder(), 10);  // the frame lies over the icon
        EXPECT_EQ(h().find(url)->getZOrder(), 1);
        expectAt(b, "rew_ui_xzbtn.png", {w / 2, hgt / 5 - 10});
        Label* offer = labelSaying("Bubble Pop");
        ASSERT_NE(offer, nullptr);
        EXPECT_NEAR(inBox(b, offer).x, w / 2, 0.01f);
        EXPECT_NEAR(inBox(b, offer).y, hgt / 4 + 20, 0.01f);
        EXPECT_EQ(offer->getColor(), (Color3B{235, 235, 235}));
    }
}

}  // namespace
