// One transfer per URL shared by its listeners, withdrawing by URL or from
// everything, and the file cache that the downloads land in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Loopback.h"
#include "common/RoomFor.h"
#include "engine/platform/FileUtils.h"
#include "support/CacheManager.h"
#include "support/DownloadManager.h"

using namespace KXSupports;
using loopback::Events;
using loopback::Gate;

namespace {

// The callbacks may come on a worker's thread while the test runs on its own. The lock m covers
// the last* fields during a call, and events has a lock of its own. A test reads the fields
// without m once it has seen the event: the writes came before the event was added, so the lock
// inside events makes them visible.
class Listener : public KXDownloadManagerDelegate {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    // The event goes last: once it is told, the test may let the listener go.
    void downloadDidFinish(const std::string& url, const std::string& path, int tag) override {
        {
            // The inner block gives m back before the event is told. Held any longer, m could be
            // destroyed with the listener while still locked.
            std::lock_guard<std::mutex> hold(m);
            lastPath = path;
            lastTag = tag;
            lastUrl = url;
        }
        events.add("finish");
    }
    // A failure brings no path, so lastPath keeps what it had.
    void downloadDidFail(const std::string& url, int tag) override {
        {
            std::lock_guard<std::mutex> hold(m);
            lastTag = tag;
            lastUrl = url;
        }
        events.add("fail");
    }
    std::mutex m;
    Events events;
    std::string lastPath, lastUrl;
    // No test here passes -1 as a tag, so it means that no call has come.
    int lastTag = -1;

private:
    std::string name_;
};

// The download manager and the cache manager are shared by the whole process, so nothing of one
// test may still run when the next begins. SetUp points the cache at a fresh folder, and TearDown
// waits for the transfers before it removes that folder.
class SupportDownloads : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run side by side in separate folders.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("dl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "cache");
        // Set anew for each test, since the shared manager would otherwise still point at the
        // folder that the last TearDown removed.
        cache()->setCachePath((dir / "cache").string() + "/");

        auto& http = server.http();
        for (std::string path : {"/a", "/b", "/c"})
            http.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
                // The hit is counted before the wait, so a test can see that a request has arrived
                // while its answer is still held back.
                server.hit(path);
                gate(path).wait();
                res.set_content("file " + path, "text/plain");
            });
        // The first fetch stalls in mid-body until its gate opens; later ones are quick.
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.hit("/slow");
            // The request has just counted itself, so a count of 1 means that it is the first. A
            // test that wants two fetches must see the first one counted before it starts the
            // second.
            const bool first = server.hits("/slow") == 1;
            res.set_content_provider(2 * kHalf, "application/octet-stream",
                                     [this, first](size_t offset, size_t, httplib::DataSink& sink) {
                                         const char fill = first ? 'o' : 'n';
                                         // The first half goes out at once, at offset 0; only the
                                         // second, at offset 65536, waits. The letters o and n
                                         // tell afterwards which fetch a byte came from.
                                         if (offset != 0 && first) slow.wait();
                                         return sink.write(std::string(kHalf, fill).data(), kHalf);
                                     });
        });
        server.serveStatusPages();
        http.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2 * kHalf, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The answer promised 131072 bytes. Returning false at
                                         // the second call ends it after 65536, so the client sees
                                         // a body that is too short.
                                         if (offset != 0) return false;
                                         return sink.write(std::string(kHalf, 'c').data(), kHalf);
                                     });
        });
        // Without this, a handler still waiting at a shut gate would keep the server from stopping
        // until the gate's own time-out.
        for (Gate* g : {&ga, &gb, &gc, &slow}) server.own(*g);
    }

    // The order matters: open the gates so that held handlers can go on, wait until no URL is
    // running and no piece is left, and only then remove the folder, into which a worker might
    // still write.
    void TearDown() override {
        for (Gate* g : {&ga, &gb, &gc, &slow}) g->open();
        // Every transfer has ended and handed its references back.
        EXPECT_TRUE(loopback::stepUntil([&] {
            for (auto& u : {"/a", "/b", "/c", "/slow", "/cut"})
                if (manager()->isDownloading(server.url(u))) return false;
            return partFiles() == 0;
        }));
        engine::Director::get()->mainLoop(false);
        std::error_code ec;
        // This form of remove_all reports trouble in ec and does not throw, so a file that cannot
        // be removed does not fail the test.
        std::filesystem::remove_all(dir, ec);
    }

    Gate& gate(const std::string& path) { return path == "/a" ? ga : path == "/b" ? gb : gc; }
    static KXDownloadManager* manager() { return KXDownloadManager::shareManager(); }
    static KXCacheManager* cache() { return KXCacheManager::shareManager(); }
    // Counts the pieces of unfinished downloads. The manager forgets a cancelled URL at once, so
    // the end of its worker shows here and not in isDownloading.
    int partFiles() {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir / "cache"))
            n += e.path().filename().string().find(".part") != std::string::npos;
        return n;
    }

    static constexpr size_t kHalf = 64 * 1024;
    std::filesystem::path dir;
    Gate ga, gb, gc, slow;
    // Declared after the gates and so destroyed before them: the server's destructor opens the
    // gates and joins its thread while they still exist.
    loopback::Server server;
};

TEST_F(SupportDownloads, TwoListenersShareOneTransferAndTheFirstOnesPathAndTag) {
    Listener one("one"), two("two");
    const std::string url = server.url("/slow");
    const std::string path = (dir / "first").string();
    // The first listener starts the transfer and fixes its path and tag; the second joins it and
    // its own path and tag go unused. The gate stays shut over all three calls, so the transfer
    // cannot end between them and make a later call start another.
    manager()->addDownloadURL(&one, url, path, 7);
    manager()->addDownloadURL(&two, url, (dir / "second").string(), 9);
    manager()->addDownloadURL(&two, url, "", 9);  // a listener is in a URL's set once
    slow.open();
    ASSERT_TRUE(one.events.waitForEvent("finish"));
    ASSERT_TRUE(two.events.waitForEvent("finish"));
    EXPECT_EQ(server.hits("/slow"), 1);
    EXPECT_EQ(two.events.count("finish"), 1);
    EXPECT_EQ(two.lastPath, path);
    EXPECT_EQ(two.lastTag, 7);
    EXPECT_EQ(two.lastUrl, url);
    EXPECT_EQ(std::filesystem::file_size(path), 2 * kHalf);
    EXPECT_FALSE(std::filesystem::exists(dir / "second"));
    EXPECT_FALSE(manager()->isDownloading(url));
}

TEST_F(SupportDownloads, TheTransferStopsWhenItsLastListenerWithdraws) {
    Listener one("one"), two("two"), stranger("stranger");
    const std::string url = server.url("/slow");
    manager()->addDownloadURL(&one, url, "", 1);
    manager()->addDownloadURL(&two, url, "", 1);
    // Once the server has counted the hit, the withdrawals meet a transfer that is under way and
    // not one still waiting to start.
    ASSERT_TRUE(loopback::stepUntil([&] { return server.hits("/slow") == 1; }));
    manager()->cancelDelegateForURL(&stranger, url);  // never registered: nothing changes
    manager()->cancelDelegateForURL(&one, url);
    EXPECT_TRUE(manager()->isDownloading(url));
    manager()->cancelDelegateForURL(&two, url);
    // The URL is free at once, although the worker is still held at the gate. Another download of
    // it may therefore start before the old worker ends.
    EXPECT_FALSE(manager()->isDownloading(url));
    slow.open();
    ASSERT_TRUE(loopback::stepUntil([&] { return partFiles() == 0; }));
    // A cancelled download is never in the cache as if it were whole.
    EXPECT_FALSE(std::filesystem::exists(cache()->fullFilePathForURL(url)));
    EXPECT_TRUE(one.events.all().empty());
    EXPECT_TRUE(two.events.all().empty());
}

TEST_F(SupportDownloads, WithdrawingEverywhereStopsOnlyTheTransfersLeftAlone) {
    Listener me("me"), other("other");
    const std::string a = server.url("/a"), b = server.url("/b"), c = server.url("/c");
    manager()->addDownloadURL(&me, a, "", 1);
    manager()->addDownloadURL(&me, b, "", 2);
    manager()->addDownloadURL(&me, c, "", 3);
    // Only /c has a second listener, so it is the one transfer that must outlive the withdrawal of
    // the first.
    manager()->addDownloadURL(&other, c, "", 3);
    ASSERT_TRUE(loopback::stepUntil([&] { return server.hits("/a") == 1 && server.hits("/b") == 1; }));
    manager()->cancelDelegate(&me);
    EXPECT_FALSE(manager()->isDownloading(a));
    EXPECT_FALSE(manager()->isDownloading(b));
    // The gates open after the withdrawal. Opened before it, an answer could have reached the
    // listener first, and its empty log would prove nothing.
    ga.open();
    gb.open();
    gc.open();
    ASSERT_TRUE(other.events.waitForEvent("finish"));
    EXPECT_EQ(other.lastTag, 3);
    EXPECT_TRUE(me.events.all().empty());
    // Must start empty, because getDataForKey appends to the text it is given.
    std::string text;
    EXPECT_TRUE(cache()->getDataForKey(c, text));
    EXPECT_EQ(text, "file /c");
}

TEST_F(SupportDownloads, AStaleWorkerCannotDamageTheNextDownloadOfItsUrl) {
    Listener first("first"), second("second");
    const std::string url = server.url("/slow");
    manager()->addDownloadURL(&first, url, "", 0);
    ASSERT_TRUE(loopback::stepUntil([&] { return server.hits("/slow") == 1; }));
    manager()->cancelDelegateForURL(&first, url);
    // The first worker still waits in mid-body, so from here two workers have the same cache file
    // as their goal.
    manager()->addDownloadURL(&second, url, "", 0);
    // This is the server's second hit, so it does not wait at the gate: it finishes while the
    // first worker is still held.
    ASSERT_TRUE(second.events.waitForEvent("finish"));
    slow.open();  // the first worker wakes and writes again
    ASSERT_TRUE(loopback::stepUntil([&] { return partFiles() == 0; }));
    std::string text;
    ASSERT_TRUE(cache()->getDataForKey(url, text));
    // A single o would mean that the late worker had written into the finished file.
    EXPECT_EQ(text, std::string(2 * kHalf, 'n'));
    EXPECT_TRUE(first.events.all().empty());
}

TEST_F(SupportDownloads, AFailureReachesEveryListenerAndLeavesNoFile) {
    Listener one("one"), two("two");
    const std::string url = server.url("/cut");
    manager()->addDownloadURL(&one, url, "", 4);
    manager()->addDownloadURL(&two, url, "", 5);
    ASSERT_TRUE(one.events.waitForEvent("fail"));
    ASSERT_TRUE(two.events.waitForEvent("fail"));
    // The tag belongs to the transfer, so the second listener hears the 4 of the first call and
    // not its own 5.
    EXPECT_EQ(two.lastTag, 4);
    EXPECT_FALSE(std::filesystem::exists(cache()->fullFilePathForURL(url)));
    // A URL added again after its end starts afresh.
    Listener three("three");
    // This download cannot succeed either, as its folder does not exist and the body is cut. What
    // counts is that a call comes at all: an entry left over from the failed transfer would
    // swallow it.
    manager()->addDownloadURL(&three, url, (dir / "nowhere" / "x").string(), 6);
    ASSERT_TRUE(three.events.waitForEvent("fail"));
}

TEST_F(SupportDownloads, AnErrorAnswerFailsTheDownloadAndKeepsTheFileCachedBefore) {
    const std::string good(5000, 'p');
    for (const char* path : {"/status/404", "/status/500"}) {
        const std::string url = server.url(path);
        ASSERT_TRUE(cache()->writeDataForKey(url, good));
        Listener one("one");
        manager()->addDownloadURL(&one, url, "", 3);
        // Waits for any event and not for "fail", so that a wrong "finish" shows in the next check
        // at once and not as a time-out.
        ASSERT_TRUE(one.events.waitFor([](const std::vector<std::string>& log) { return !log.empty(); }));
        EXPECT_EQ(one.events.all(), std::vector<std::string>{"fail"}) << path;
        EXPECT_EQ(one.lastTag, 3);
        std::string text;
        EXPECT_TRUE(cache()->getDataForKey(url, text));
        // Compared inside EXPECT_TRUE so that a failure prints the size and not 5000 letters. An
        // error page saved by mistake would show as 14 bytes.
        EXPECT_TRUE(text == good) << path << ": " << text.size() << " bytes cached";
    }
}

TEST_F(SupportDownloads, ADownloadNeitherWaitsForEverNorKeepsPiecesOfAnEndedProgram) {
    Listener one("one");
    const std::string url = server.url("/c");
    // What a program killed in mid-download leaves beside the file.
    const std::string file = cache()->fullFilePathForURL(url);
    // Each stream is a temporary that closes at the end of its statement, so the pieces are on
    // disk before the download starts. Their numbers leave gaps, so clearing them cannot rely on
    // counting up from 1.
    for (auto n : {"1", "2", "40"}) std::ofstream(file + ".part" + n) << "left over";
    manager()->addDownloadURL(&one, url, "", 0);
    // The reference keeps the request alive while its limits are read, and the shut gate keeps the
    // transfer registered until then.
    engine::Ref<KXHttpRequest> running = manager()->requestForURL(url);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->getConnectTimeout(), 10u);
    EXPECT_EQ(running->getTimeout(), 60u);
    gc.open();
    ASSERT_TRUE(one.events.waitForEvent("finish"));
    EXPECT_EQ(partFiles(), 0);
    std::string text;
    EXPECT_TRUE(cache()->getDataForKey(url, text));
    EXPECT_EQ(text, "file /c");
}

TEST_F(SupportDownloads, CacheFilesAreNamedByTheUrlsDigest) {
    const std::string url = "http://example.invalid/p.png";
    // The MD5 of the URL's bytes, in lower-case hexadecimal, right after the folder.
    EXPECT_EQ(cache()->fullFilePathForURL(url),
              (dir / "cache").string() + "/e75aa8fa81025b39eeea5405eed999d6");
    // An empty URL is a valid key too: the MD5 of no bytes.
    EXPECT_EQ(KXCacheManager::keyForURL(""), "d41d8cd98f00b204e9800998ecf8427e");

    EXPECT_TRUE(cache()->writeDataForKey(url, "abc"));
    std::string text = "xy";
    EXPECT_TRUE(cache()->getDataForKey(url, text));
    EXPECT_EQ(text, "xyabc");  // appended
    // The 99 shows that the call sets the size in both cases: to 3 for the file, and to 0 further
    // down, where there is none.
    std::size_t size = 99;
    unsigned char* bytes = cache()->getDataForKey(url, &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 3u);
    // This form returns an array that the caller owns and must free with delete[].
    delete[] bytes;
    EXPECT_TRUE(cache()->deleteDataForKey(url));
    EXPECT_FALSE(cache()->deleteDataForKey(url));
    EXPECT_EQ(cache()->getDataForKey(url, &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(cache()->getDataForKey(url, text));
    // Bytes that are no picture give no image.
    EXPECT_TRUE(cache()->writeDataForKey(url, "not a picture at all"));
    EXPECT_EQ(cache()->imageForUrl(url), nullptr);
}

TEST_F(SupportDownloads, ACacheWriteThatRunsOutOfRoomKeepsTheFileCachedBefore) {
    const std::string url = "http://example.invalid/big.png";
    ASSERT_TRUE(cache()->writeDataForKey(url, "the picture cached before"));
    const std::string big(64 * 1024, 'p');
    // There is room for 8192 bytes and the write needs 65536, so it breaks off part of the way. It
    // must report that and leave the earlier picture whole.
    EXPECT_FALSE(testroom::writesWithRoomFor(8192, [&] { return cache()->writeDataForKey(url, big); }));
    std::string text;
    EXPECT_TRUE(cache()->getDataForKey(url, text));
    EXPECT_TRUE(text == "the picture cached before") << text.size() << " bytes cached";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "cache"), {}), 1);  // nothing beside it

    // The same write with room for 1048576 bytes goes through, which shows that the lack of room
    // made the first one fail.
    EXPECT_TRUE(testroom::writesWithRoomFor(1 << 20, [&] { return cache()->writeDataForKey(url, big); }));
    // Without this the new bytes would be appended to the old picture's text.
    text.clear();
    EXPECT_TRUE(cache()->getDataForKey(url, text));
    EXPECT_TRUE(text == big) << text.size() << " bytes cached";
}

}  // namespace
