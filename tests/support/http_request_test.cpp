// Real transfers with the transfer library on worker threads, against a web
// server of the test's own on 127.0.0.1: what reaches the delegate, and on
// which thread, for answers whole, cut, late, moved or missing, and for
// cancelling at each stage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Loopback.h"
#include "engine/platform/FileUtils.h"
#include "support/HttpRequest.h"

using namespace KXSupports;
using loopback::Events;
using loopback::Gate;

namespace {

// Turns the callbacks into a log that the test can wait on. They may come on a worker's thread, so
// the order of calls is read from events and not from plain fields. A cancelled request adds
// neither "finished" nor "failed", so a test that cancels has to watch isWorking and not ended().
class Recorder : public KXHttpRequestDelegate {
public:
    Events events;
    std::thread::id finishedOn;
    void requestDidStarted(KXHttpRequest*) override { events.add("started"); }
    void progressDidChanged(KXHttpRequest* r) override {
        // Reports of zero progress are left out, so a "progress" event means that part of the body
        // has arrived. The tests that act in mid-body wait for it.
        if (r->getCurrentProgress() > 0) events.add("progress");
    }
    void requestDidFinished(KXHttpRequest*) override {
        // Written before the event is added. A test that has seen "finished" may then read the
        // field without a lock of its own.
        finishedOn = std::this_thread::get_id();
        events.add("finished");
    }
    void requestDidFailed(KXHttpRequest*) override { events.add("failed"); }
    // False means that ten seconds passed with neither outcome. The wait steps the main loop, so
    // the pool may be emptied meanwhile.
    bool ended() {
        return events.waitFor([](const std::vector<std::string>& log) {
            for (auto& e : log)
                if (e == "finished" || e == "failed") return true;
            return false;
        });
    }
};

// Each test gets its own folders, server and gates, but the asset root belongs to the whole
// process. SetUp replaces it, and TearDown puts it back once the workers have ended.
class SupportHttp : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("http_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::create_directories(dir / "data");
        savedRoot = engine::FileUtils::get()->assetRoot();
        engine::FileUtils::get()->setAssetRoot((dir / "assets").string());
        std::ofstream(dir / "assets" / "hello.txt") << "hello from the assets";
        // Lies beside the assets folder and not in it. The tests try to reach it by a redirect, a
        // file address, a climbing name and an absolute name, and look for its text in what comes
        // back.
        std::ofstream(dir / "secret.txt") << "outside";

        auto& http = server.http();
        http.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            server.hit("/hello");
            res.set_content(std::string(20000, 'h'), "text/plain");
        });
        http.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            server.hit("/echo");
            // The answer repeats the method and body that arrived, so the test sees how the
            // request really went out. The GET handler below does the same, so the answer tells
            // the two methods apart.
            res.set_content(req.method + " " + req.body, "text/plain");
        });
        http.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            server.hit("/echo");
            res.set_content(req.method + " " + req.body, "text/plain");
        });
        http.Get("/moved",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        http.Get("/to-file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file://" + (dir / "secret.txt").string());
        });
        // A chain of moved pages: /hop/N sends on to /hop/N+1 until 120.
        http.Get(R"(/hop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            // Every page of the chain counts under the one name "/hop", so the count is the number
            // of requests made and not of a single page.
            server.hit("/hop");
            const int n = std::stoi(req.matches[1]);
            if (n < 120)
                res.set_redirect("/hop/" + std::to_string(n + 1));
            else
                res.set_content("the end", "text/plain");
        });
        http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.serveStatusPages();
        http.Get("/moved-to-500",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/status/500"); });
        http.Get("/late", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait: a test can see that the request has arrived while the gate
            // still holds its answer.
            server.hit("/late");
            late.wait();
            res.set_content("too late", "text/plain");
        });
        // Half the promised body, then a second half only once the gate opens.
        http.Get("/halting", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2 * kHalf, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first 65536 bytes go out without waiting, so the
                                         // client reports progress and then stands in mid-body
                                         // until the test opens the gate.
                                         if (offset == 0)
                                             return sink.write(std::string(kHalf, 'a').data(), kHalf);
                                         halting.wait();
                                         return sink.write(std::string(kHalf, 'b').data(), kHalf);
                                     });
        });
        // Half the promised body, then the connection goes.
        http.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2 * kHalf, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // Returning false ends the answer at half of the promised
                                         // 131072 bytes.
                                         if (offset != 0) return false;
                                         return sink.write(std::string(kHalf, 'a').data(), kHalf);
                                     });
        });
        server.own(late);
        server.own(halting);
    }

    // The gates open first, as a worker whose answer is held back could not end. Then each request
    // in held must stop working before the asset root is put back and the folder removed, since a
    // worker may still be writing there.
    void TearDown() override {
        late.open();
        halting.open();
        for (auto& r : held)
            EXPECT_TRUE(loopback::stepUntil([&] { return !r->isWorking(); })) << "worker left";
        engine::Director::get()->mainLoop(false);
        // The frame before empties the pool, so with these references dropped the test holds no
        // request any more.
        held.clear();
        engine::Director::get()->mainLoop(false);
        engine::FileUtils::get()->setAssetRoot(savedRoot);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The reference in held keeps the request alive until TearDown; without it the pool would let
    // go of it in the first frame that a wait runs, and r would dangle. The delegate is not kept:
    // recorders are locals of the tests, so a request must have ended or been cancelled before its
    // recorder goes.
    KXHttpRequest* request(const std::string& url, KXHttpRequestDelegate* d) {
        KXHttpRequest* r = KXHttpRequest::requestWithURL(url.c_str(), d);
        held.emplace_back(r);
        return r;
    }

    static constexpr size_t kHalf = 64 * 1024;
    std::filesystem::path dir;
    std::string savedRoot;
    Gate late, halting;
    // Declared after the gates, so it is destroyed before them and its destructor can still open
    // them.
    loopback::Server server;
    std::vector<engine::Ref<KXHttpRequest>> held;
};

TEST_F(SupportHttp, GetFinishesOnTheWorkerWithTheWholeBodyAndItsProgress) {
    Recorder rec;
    KXHttpRequest* r = request(server.url("/hello"), &rec);
    r->sendRequest();
    ASSERT_TRUE(rec.ended());
    EXPECT_EQ(rec.events.count("finished"), 1);
    EXPECT_EQ(rec.events.all().front(), "started");
    // How many pieces the body arrives in is not fixed, so at least one report is asked for and
    // not an exact number.
    EXPECT_GE(rec.events.count("progress"), 1);
    // The end is told on the worker's thread, so a delegate has to guard whatever it shares with
    // the main thread.
    EXPECT_NE(rec.finishedOn, std::this_thread::get_id());
    EXPECT_EQ(r->getResponseData(), std::string(20000, 'h'));
    EXPECT_DOUBLE_EQ(r->getCurrentProgress(), 1.0);
}

TEST_F(SupportHttp, PostSendsTheEncodedFieldsOnlyWhenAskedTo) {
    struct Case {
        bool post;
        const char* answer;
    };
    // Both rounds set the same fields and differ in the flag alone. The second answer, "GET " with
    // nothing after it, shows that the fields stay behind when POST is not asked for.
    for (Case c : {Case{true, "POST a=1&b=x%20y"}, Case{false, "GET "}}) {
        Recorder rec;
        KXHttpRequest* r = request(server.url("/echo"), &rec);
        r->putPostField("a", "1");
        r->putPostField("b", "x y");
        // The fields are joined in the order they were put, and the space is encoded as %20.
        EXPECT_EQ(r->getPostData(), "a=1&b=x%20y");
        r->setIsPostMethod(c.post);
        r->sendRequest();
        ASSERT_TRUE(rec.ended());
        EXPECT_EQ(r->getResponseData(), c.answer);
    }
    // A POST with nothing to send goes as a GET.
    Recorder rec;
    KXHttpRequest* r = request(server.url("/echo"), &rec);
    r->setIsPostMethod(true);
    r->sendRequest();
    ASSERT_TRUE(rec.ended());
    EXPECT_EQ(r->getResponseData(), "GET ");
}

TEST_F(SupportHttp, AnswersEndAsFinishedOrFailed) {
    struct Case {
        std::string url;
        const char* outcome;
        std::string body;
    };
    // An empty body in the table means that it is not compared: a failed transfer may have kept
    // the part that arrived.
    const Case cases[] = {
        {server.url("/moved"), "finished", std::string(20000, 'h')},
        {server.url("/missing"), "finished", "no such page"},  // the status is not looked at
        {server.url("/cut"), "failed", ""},
        {server.url("/to-file"), "failed", ""},  // a redirect cannot leave the web
        {"file://" + (dir / "secret.txt").string(), "failed", ""},
        {"http://127.0.0.1:1/", "failed", ""},
    };
    for (auto& c : cases) {
        Recorder rec;
        KXHttpRequest* r = request(c.url, &rec);
        r->sendRequest();
        ASSERT_TRUE(rec.ended()) << c.url;
        EXPECT_EQ(rec.events.count(c.outcome), 1) << c.url;
        if (!c.body.empty()) { EXPECT_EQ(r->getResponseData(), c.body) << c.url; }
        // Checked for each case, the failed ones too: "outside" is the text of secret.txt, and no
        // part of it may turn up.
        EXPECT_EQ(r->getResponseData().find("outside"), std::string::npos) << c.url;
    }
}

TEST_F(SupportHttp, TenRedirectsAreFollowedAndAnEleventhFails) {
    Recorder whole;
    // Pages 110 to 119 each send on, which makes ten moves, and page 120 answers: eleven requests
    // in all.
    KXHttpRequest* r = request(server.url("/hop/110"), &whole);
    r->sendRequest();
    ASSERT_TRUE(whole.ended());
    EXPECT_EQ(whole.events.count("finished"), 1);
    EXPECT_EQ(r->getResponseData(), "the end");
    EXPECT_EQ(server.hits("/hop"), 11);

    Recorder loop;
    // One page earlier makes eleven moves. The request for 109 and ten followed moves reach page
    // 119, again eleven requests, and its move to 120 is refused. The server's count runs on from
    // before, hence 22.
    request(server.url("/hop/109"), &loop)->sendRequest();
    ASSERT_TRUE(loop.ended());
    EXPECT_EQ(loop.events.count("failed"), 1);
    EXPECT_EQ(server.hits("/hop"), 22);  // the eleventh move is not followed
}

TEST_F(SupportHttp, ATransferThatOutlastsItsTimeOutFails) {
    Recorder rec;
    KXHttpRequest* r = request(server.url("/late"), &rec);
    // One second, against a gate that stays shut, so the time-out is what ends the transfer, well
    // within the ten seconds that ended() waits.
    r->setTimeout(1);
    r->sendRequest();
    ASSERT_TRUE(rec.ended());
    EXPECT_EQ(rec.events.count("failed"), 1);
}

TEST_F(SupportHttp, AFileIsWrittenWholeOrNotAtAll) {
    const std::string path = (dir / "data" / "picture").string();
    {
        Recorder rec;
        KXHttpRequest* r = request(server.url("/hello"), &rec);
        r->setFileSavePath(path);
        r->sendRequest();
        ASSERT_TRUE(rec.ended());
        EXPECT_EQ(rec.events.count("finished"), 1);
        // With a save path the body goes to the file, and the response data stays empty.
        EXPECT_TRUE(r->getResponseData().empty());
        EXPECT_EQ(std::filesystem::file_size(path), 20000u);
    }
    {
        // A cut transfer leaves the earlier whole file as it was, and no pieces.
        Recorder rec;
        KXHttpRequest* r = request(server.url("/cut"), &rec);
        r->setFileSavePath(path);
        r->sendRequest();
        ASSERT_TRUE(rec.ended());
        EXPECT_EQ(rec.events.count("failed"), 1);
        // The size is still that of the file from the block before. The cut transfer brought up to
        // 65536 bytes, so writing straight into the file would have changed it.
        EXPECT_EQ(std::filesystem::file_size(path), 20000u);
        // One entry, the picture itself: a piece left behind would make two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "data"), {}), 1);
    }
    {
        Recorder rec;
        KXHttpRequest* r = request(server.url("/hello"), &rec);
        // The folder does not exist, so the file cannot be created.
        r->setFileSavePath((dir / "no-folder" / "picture").string());
        r->sendRequest();
        ASSERT_TRUE(rec.ended());
        EXPECT_EQ(rec.events.all(), (std::vector<std::string>{"started", "failed"}));
        // Still the one hit from the first block: the request failed before anything was sent.
        EXPECT_EQ(server.hits("/hello"), 1);
    }
}

// Only an answer of 200 to 299, after any moves, is a file; the file there
// before an error answer stays as it was.
TEST_F(SupportHttp, AFileRequestFailsOnAnErrorAnswerAndKeepsTheFileBefore) {
    struct Case {
        const char* path;
        const char* outcome;
        std::string file;
    };
    const std::string before = "the picture kept before";
    // After a move the last answer decides, so the redirect to the 500 page fails. The 203 case
    // shows that success is not 200 alone: its body is saved although its text says "error page".
    const Case cases[] = {
        {"/status/404", "failed", before},
        {"/status/500", "failed", before},
        {"/moved-to-500", "failed", before},
        {"/status/203", "finished", "error page 203"},
    };
    const std::string path = (dir / "data" / "picture").string();
    for (const Case& c : cases) {
        // Written afresh in each round, so that no case depends on what the one before it left.
        // The temporary stream closes at the end of the statement, which puts the text on disk
        // before the request starts.
        std::ofstream(path, std::ios::trunc) << before;
        Recorder rec;
        KXHttpRequest* r = request(server.url(c.path), &rec);
        r->setFileSavePath(path);
        r->sendRequest();
        ASSERT_TRUE(rec.ended()) << c.path;
        EXPECT_EQ(rec.events.count(c.outcome), 1) << c.path;
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.file) << c.path;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "data"), {}), 1) << c.path;
    }
}

TEST_F(SupportHttp, CancellingSilencesTheRequestAtEveryStage) {
    {
        // At once: the worker may not even have started.
        Recorder rec;
        KXHttpRequest* r = request(server.url("/late"), &rec);
        r->sendRequest();
        // The cancel may come before or after the worker's start, so the log may hold "started" or
        // nothing; the loop below accepts both.
        r->cancelRequest();
        late.open();
        // No event tells the end of a cancelled request, so isWorking is what shows that the
        // worker has gone.
        ASSERT_TRUE(loopback::stepUntil([&] { return !r->isWorking(); }));
        for (auto& e : rec.events.all()) EXPECT_EQ(e, "started");
    }
    {
        // In mid-body: the transfer stops at its next write.
        Recorder rec;
        KXHttpRequest* r = request(server.url("/halting"), &rec);
        r->sendRequest();
        // Progress above zero means that the first half is arriving, so the cancel falls inside
        // the body while the second half waits at its gate.
        ASSERT_TRUE(rec.events.waitForEvent("progress"));
        r->cancelRequest();
        halting.open();
        ASSERT_TRUE(loopback::stepUntil([&] { return !r->isWorking(); }));
        EXPECT_EQ(rec.events.count("finished") + rec.events.count("failed"), 0);
        // Some of the body may be there, but the full 131072 bytes would mean that the transfer
        // ran on after the cancel.
        EXPECT_LT(r->getResponseData().size(), 2 * kHalf);
    }
    {
        // After the end: nothing left to stop, the answer stays.
        Recorder rec;
        KXHttpRequest* r = request(server.url("/hello"), &rec);
        r->sendRequest();
        ASSERT_TRUE(rec.ended());
        // With the worker's part over, cancelling changes nothing: all 20000 bytes can still be
        // read.
        r->cancelRequest();
        EXPECT_EQ(r->getResponseData().size(), 20000u);
    }
}

TEST_F(SupportHttp, AChangedDelegateHearsWhatFollows) {
    Recorder first, second;
    KXHttpRequest* r = request(server.url("/halting"), &first);
    r->sendRequest();
    ASSERT_TRUE(first.events.waitForEvent("progress"));
    // The worker is held in mid-body, so the change comes between two of its calls. The end goes
    // to the delegate set at that time and not to the one that was there at sendRequest.
    r->setDelegate(&second);
    halting.open();
    ASSERT_TRUE(second.ended());
    EXPECT_EQ(second.events.count("finished"), 1);
    EXPECT_EQ(first.events.count("finished"), 0);
    EXPECT_EQ(r->getResponseData().size(), 2 * kHalf);
}

TEST_F(SupportHttp, ARunningRequestIsNeverSentTwice) {
    Recorder rec;
    KXHttpRequest* r = request(server.url("/late"), &rec);
    r->sendRequest();
    // Waits until the worker's request is at the server, so that the cancel cannot stop it before
    // it is sent and the count of 1 below is certain to be that first request.
    ASSERT_TRUE(loopback::stepUntil([&] { return server.hits("/late") == 1; }));
    r->cancelRequest();
    // Cancelling does not make the request free again: until its worker ends, a second send is
    // dropped.
    r->sendRequest();  // the cancelled worker has not ended yet
    late.open();
    ASSERT_TRUE(loopback::stepUntil([&] { return !r->isWorking(); }));
    EXPECT_EQ(server.hits("/late"), 1);
}

TEST_F(SupportHttp, ARequestWithoutDelegateSendsNothing) {
    KXHttpRequest* r = request(server.url("/hello"), nullptr);
    r->sendRequest();
    EXPECT_FALSE(r->isWorking());
    Recorder rec;
    // A count of zero right after the first send could just mean that the request had not arrived
    // yet. A whole transfer to the same server gives it time to arrive.
    KXHttpRequest* probe = request(server.url("/echo"), &rec);
    probe->sendRequest();
    ASSERT_TRUE(rec.ended());
    EXPECT_EQ(server.hits("/hello"), 0);
}

TEST_F(SupportHttp, BundleNamesReadTheAssetsAtOnceAndStayInside) {
    struct Case {
        const char* url;
        const char* outcome;
    };
    const Case cases[] = {
        {"bundle://hello.txt", "finished"},
        {"bundle://", "failed"},
        {"bundle://../secret.txt", "failed"},
        {"bundle://nothing.txt", "failed"},
    };
    // These names use no worker: the file is read inside sendRequest and the delegate is called
    // from there, with the outcome as its one event and no "started" before it. A delegate must be
    // ready for the call before sendRequest returns.
    for (auto& c : cases) {
        Recorder rec;
        KXHttpRequest* r = request(c.url, &rec);
        r->sendRequest();
        EXPECT_EQ(rec.events.all(), std::vector<std::string>{c.outcome})
            << c.url;  // before sendRequest returns
        EXPECT_FALSE(r->isWorking());
        if (std::string(c.outcome) == "finished") {
            EXPECT_EQ(r->getResponseData(), "hello from the assets");
        }
    }
    // The name after the prefix is a full path. It must fail, though the file exists, because it
    // lies outside the asset root.
    const std::string abs = "bundle://" + (dir / "secret.txt").string();
    Recorder rec;
    request(abs, &rec)->sendRequest();
    EXPECT_EQ(rec.events.all(), std::vector<std::string>{"failed"});

    // The prefix alone decides, so an empty name is still a bundle address, although sending it
    // fails. One slash is not enough.
    EXPECT_TRUE(KXHttpRequest::isLocalNetworkUrl("bundle://"));
    EXPECT_FALSE(KXHttpRequest::isLocalNetworkUrl("bundle:/"));
    EXPECT_EQ(KXHttpRequest::localNetworkFile("bundle://a/b.png"), "a/b.png");
}

// A request in flight is kept alive by its worker, so a caller may drop it after sending. The
// recorder has no such holder and must stay until the end has been told.
TEST_F(SupportHttp, ARequestOutlivesEveryHolderUntilItsWorkerEnds) {
    Recorder rec;
    const std::size_t before = engine::Object::liveCount();
    {
        // Made directly and not through the fixture's request(), whose list would hold a reference
        // and hide whether the worker has one.
        KXHttpRequest* r = KXHttpRequest::requestWithURL(server.url("/late").c_str(), &rec);
        r->sendRequest();
    }
    engine::Director::get()->mainLoop(false);  // the pool lets go of it
    // The pool has let go, so the one extra object is the request, alive through its worker alone.
    EXPECT_EQ(engine::Object::liveCount(), before + 1);
    late.open();
    ASSERT_TRUE(rec.ended());
    // The last reference may go a little after the end is told, so the count is looked at again
    // over several frames and not just once.
    ASSERT_TRUE(loopback::stepUntil([&] { return engine::Object::liveCount() == before; }));
}

// The process may end while a worker still waits on the network.
TEST_F(SupportHttp, TheProgramCanEndWithATransferUnderWay) {
    // In this style GoogleTest starts the program anew for the child and runs the test there from
    // its SetUp, so the child has a server and threads of its own. A plain fork would carry over
    // just the thread that called it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child waits until its request is at the server, where the shut gate holds the answer,
    // and then exits. The exit code 0 shows that the clean-up at exit neither crashed nor was
    // upset by the waiting worker.
    EXPECT_EXIT(
        {
            Recorder rec;
            KXHttpRequest* r = KXHttpRequest::requestWithURL(server.url("/late").c_str(), &rec);
            r->sendRequest();
            loopback::stepUntil([&] { return server.hits("/late") == 1; });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
