/*
 * Starts the game inside the current process, drives it through the nursery entries, and turns
 * what it does into a list of events. launch() hooks up missing assets, log lines, audio and Java
 * calls before the surface is created, so the output of the launch itself is recorded too. Input
 * and frames then go in through nursery, while queries read the Director's running scene. The
 * engine's objects are shared singletons that outlive a harness, so the destructor has to empty
 * them and detach its hooks.
 */
#include "Harness.h"

#include <jni.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "FakeJava.h"
#include "GLContext.h"
#include "app/NativeEntries.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"
#include "engine/platform/AssetCheck.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Missing.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace fs = std::filesystem;
using namespace engine;

namespace offscreen {
namespace {
std::string javaText(const JavaValue& v) {
    return std::visit(
        [](auto&& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // Bool has its own branch because std::to_string(true) would give 1 instead of true.
            if constexpr (std::is_same_v<T, bool>)
                return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return x;
            else
                return std::to_string(x);
        },
        v);
}
}  // namespace

// Only settles the two folders; nothing of the game runs until launch(). An asset folder given in
// the options wins over the environment variable, which wins over the folder beside the programs.
Harness::Harness(Options options) : options_(std::move(options)), dataLock_(std::make_unique<FolderLock>()) {
    if (options_.assets.empty()) {
        // The baker's folder beside the programs: build/bin/../assets.
        const char* env = std::getenv("NURSERY_ASSETS");
        // With an error code a failed link lookup gives an empty path instead of an exception, and
        // the asset folder falls back to "assets" under the working directory. Normally
        // /work/build/bin/prog leads to /work/build/assets.
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        options_.assets = env ? env : (exe.parent_path().parent_path() / "assets").string();
    }
    options_.assets = fs::absolute(options_.assets).string();
    if (options_.data.empty()) {
        // mkdtemp writes the final name into this array, so it must be a writable copy and not a
        // pointer to the literal. If it fails, the data path stays empty, which the destructor
        // checks before removing anything.
        char pattern[] = "/tmp/nursery-XXXXXX";
        if (char* dir = mkdtemp(pattern)) options_.data = dir;
        ownData_ = true;
    }
}

// The order matters: scenes, frames and textures go while their GL context still exists, and the
// store is closed before its folder is deleted. The engine is emptied only after a completed
// launch, but the hooks are detached in any case.
Harness::~Harness() {
    if (launched_) {
        Director::get()->reset();
        Audio::get()->reset();
        SpriteFrameCache::get()->removeAll();  // frames hold textures of this host's GL context
        TextureCache::get()->removeAllTextures();
    }
    // These callbacks captured this harness, so they must be gone before its members are
    // destroyed. A sink id of -1 means that launch() never came as far as adding one.
    setMissingAssetHook({});
    if (logSink_ >= 0) removeLogSink(logSink_);
    Audio::get()->setListener({});
    Store::close();
    gl_.reset();
    if (ownData_ && !options_.data.empty()) {
        std::error_code ec;
        fs::remove_all(options_.data, ec);
    }
}

// Java calls are kept twice: takeEvents() drains one list, while javaCalls() searches the other
// over the whole run. The copy must be made before the event is moved from.
void Harness::record(Event e) {
    if (e.kind == Event::Kind::Java) allJava_.push_back(e);
    events_.push_back(std::move(e));
}

bool Harness::launch() {
    // Both limits are themselves allowed: 16 and 8192 pass, 15 and 8193 are refused.
    if (options_.width < 16 || options_.height < 16 || options_.width > 8192 || options_.height > 8192) {
        error_ = "the surface size must be between 16 and 8192 pixels on each side";
        return false;
    }
    auto* files = FileUtils::get();
    files->setAssetRoot(options_.assets);
    if (std::string fault = options_.checkAssets ? assetFolderFault() : ""; !fault.empty()) {
        error_ = fault;
        return false;
    }
    // An empty text means success here, and it also wipes the reason left by an earlier failed
    // attempt.
    error_ = claimDataFolder(options_.data, *dataLock_);
    if (!error_.empty()) return false;
    files->setWritablePath(options_.data);  // the claim opened the store there

    // The clock gets a function and not a value, so it can ask for the Director's time whenever it
    // needs it.
    sys::setStartTime(options_.time, [this] { return Director::get()->time(); });
    sys::setTimeOffset(0);  // a clock moved by an earlier run does not carry over
    setCurrentLanguage(languageFromLocale(options_.language));

    setMissingAssetHook([this](const std::string& name) {
        missing_.push_back(name);
        record({Event::Kind::Missing, name, {}});
    });
    logSink_ = addLogSink([this](const std::string& line) { record({Event::Kind::Log, line, {}}); });
    Audio::get()->setListener([this](const AudioEvent& a) {
        switch (a.kind) {
            case AudioEvent::Kind::Effect:
                // Remembers the file under the sound's id, because the stop event below takes its
                // name from this map.
                effectFiles_[a.id] = a.file;
                record({Event::Kind::Effect, a.file, {}, false, a.id});
                break;
            case AudioEvent::Kind::EffectStopped:
                record({Event::Kind::EffectStopped, effectFiles_[a.id], {}, false, a.id});
                break;
            case AudioEvent::Kind::Music:
                record({Event::Kind::Music, a.file, {}});
                break;
            case AudioEvent::Kind::MusicStopped:
                // A stop is recorded as a Music event with an empty name and the stopped flag set,
                // so a reader of events must check the flag to tell it from a start.
                record({Event::Kind::Music, "", {}, true});
                break;
        }
    });

    java_ = std::make_unique<FakeJava>();
    java_->setAlbumPath(options_.data + "/album/");
    std::error_code ec;
    fs::create_directories(options_.data + "/album", ec);
    java_->setListener([this](const JavaCall& call) {
        Event e{Event::Kind::Java, call.method, {}};
        for (auto& a : call.args) e.args.push_back(javaText(a));
        record(std::move(e));
    });
    java_->install();

    if (options_.gl) {
        gl_ = std::make_unique<GLContext>();
        if (!gl_->create(options_.width, options_.height)) {
            error_ = "no OpenGL ES 2 context could be made";
            return false;
        }
    }
    // On a first launch this runs the whole of GameApp's start before it returns, title scene
    // included, so the hooks and the GL context must be ready by now.
    nursery::surfaceCreated(options_.width, options_.height);
    sys::srand48(options_.seed);  // the launch seeds from the clock; the run's seed replaces it
    launched_ = true;
    step(1);
    return true;
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) nursery::stepFrame();
}

// glFinish() waits until the GPU is done, so a time covers the drawing and not just the queuing of
// commands. Without a GL context the frames are only stepped, and the times cover game logic
// alone.
std::vector<double> Harness::draw(int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        if (gl_) {
            nursery::drawFrame();
            glFinish();
        } else {
            nursery::stepFrame();
        }
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return ms;
}

unsigned Harness::lastDrawCalls() const { return Director::get()->getRenderer()->drawCalls(); }

// Turns window points, with y going up from the lower left, into the view pixels that the touch
// entries expect, with y going down from the upper left.
Vec2 Harness::toView(Vec2 p) const { return Director::get()->convertToView(p); }

void Harness::down(int id, Vec2 p) {
    Vec2 v = toView(p);
    nursery::touchBegan(id, v.x, v.y);
}

void Harness::move(int id, Vec2 p) {
    Vec2 v = toView(p);
    nursery::touchesMoved(&id, &v.x, &v.y, 1);
}

void Harness::up(int id, Vec2 p) {
    Vec2 v = toView(p);
    nursery::touchEnded(id, v.x, v.y);
}

// The caller gives no position, so the finger's last known one is sent. For an id without a touch
// it is the zero point.
void Harness::cancel(int id) {
    Touch* t = Director::get()->getTouchDispatcher()->touchForId(id);
    Vec2 v = t ? t->getLocationInView() : Vec2{};
    nursery::touchesCancelled(&id, &v.x, &v.y, 1);
}

void Harness::tap(Vec2 p) {
    down(0, p);
    step(1);
    up(0, p);
    step(1);
}

// Moves are evenly spaced and the last one lands on b: from (0,0) to (80,0) in 8 moves the finger
// visits x = 10, 20 and so on to 80, over 10 frames in all. With 0 moves the loop and its division
// are skipped, and the finger goes up at b directly.
void Harness::drag(Vec2 a, Vec2 b, int moves) {
    down(0, a);
    step(1);
    for (int i = 1; i <= moves; ++i) {
        move(0, a + (b - a) * (float(i) / float(moves)));
        step(1);
    }
    up(0, b);
    step(1);
}

void Harness::keyBack() { nursery::keyDown(nursery::kKeyBack); }
void Harness::keyMenu() { nursery::keyDown(nursery::kKeyMenu); }
void Harness::tilt(float x, float y, float z) { nursery::acceleration(x, y, z, Director::get()->time()); }
void Harness::pause() { nursery::pause(); }
void Harness::resume() { nursery::resume(); }

// The game must hear of the loss while the old context still exists. The new context comes next,
// and surfaceCreated() then reloads into it instead of launching, since the Director already has
// its view.
void Harness::loseSurface() {
    nursery::surfaceWillBeLost();
    if (gl_) gl_->recreate();
    nursery::surfaceCreated(options_.width, options_.height);
}

void Harness::moveClock(double seconds) { sys::addTimeOffset(seconds); }

// Draws the scene directly instead of going through the main loop, so taking a picture does not
// advance the game. Without GL the result is empty, which makes shot() return false.
std::vector<std::uint8_t> Harness::pixels() {
    if (!gl_) return {};
    Director::get()->drawScene();
    glFinish();
    return gl_->readPixels();
}

bool Harness::shot(const std::string& path) {
    auto px = pixels();
    if (px.empty()) return false;
    Ref<Image> img = new Image();
    // Gives up the reference that came with new, which leaves the Ref as sole owner; the image is
    // then freed on every return path.
    img->release();
    if (!img->initWithRGBA(options_.width, options_.height, std::move(px), true)) return false;
    return img->saveToFile(path, false);
}

Size Harness::windowSize() const { return Director::get()->getWinSize(); }

namespace {
void collect(Node* n, std::vector<Node*>& out) {
    // Drawing order: negative z, the node, the rest (children are kept sorted).
    const auto& kids = n->getChildren();
    // Sorts a copy, so the node's own child list is left alone. Equal z falls back to order of
    // arrival.
    std::vector<Node*> sorted(kids.begin(), kids.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](Node* a, Node* b) {
        return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                                : a->arrivalOrder() < b->arrivalOrder();
    });
    // Children at z -1, 0 and 2 give the -1 subtree, then the node itself, then the 0 and 2
    // subtrees, so later entries are painted over earlier ones.
    std::size_t i = 0;
    for (; i < sorted.size() && sorted[i]->getZOrder() < 0; ++i) collect(sorted[i], out);
    out.push_back(n);
    for (; i < sorted.size(); ++i) collect(sorted[i], out);
}
}  // namespace

std::vector<Node*> Harness::nodes() const {
    std::vector<Node*> out;
    if (Scene* s = Director::get()->getRunningScene()) collect(reinterpret_cast<Node*>(s), out);
    return out;
}

std::vector<Node*> Harness::findAll(const std::string& picture) const {
    std::vector<Node*> out;
    for (Node* n : nodes()) {
        NodeInfo info;
        n->inspect(info);
        if (info.picture == picture && n->isVisibleOnStage()) out.push_back(n);
    }
    return out;
}

// The front entry is the one drawn first, so where two matches overlap this is the lower one.
Node* Harness::find(const std::string& picture) const {
    auto all = findAll(picture);
    return all.empty() ? nullptr : all.front();
}

// Carries the node's content rectangle from its own coordinates through its transform and those of
// its parents, so scaling and scrolling are accounted for.
Rect Harness::boxOf(const Node* n) {
    Size s = n->getContentSize();
    return n->nodeToWorldTransform().apply(Rect{0, 0, s.width, s.height});
}

Vec2 Harness::centerOf(const Node* n) {
    Rect r = boxOf(n);
    return {r.midX(), r.midY()};
}

bool Harness::tapPicture(const std::string& picture) {
    Node* n = find(picture);
    if (!n) return false;
    // The tap goes to a point and not to the node, so another node that takes touches at that
    // point may receive it.
    tap(centerOf(n));
    return true;
}

// The swap empties the log in the same step. The lists behind javaCalls() and missingAssets() are
// not touched.
std::vector<Event> Harness::takeEvents() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
}

// Arguments are joined with commas, so 3 and true become "3,true". A call without arguments still
// adds an empty string, so the size of the result is the number of calls.
std::vector<std::string> Harness::javaCalls(const std::string& method) const {
    std::vector<std::string> out;
    for (auto& e : allJava_) {
        if (e.name != method) continue;
        std::string joined;
        for (auto& a : e.args) joined += (joined.empty() ? "" : ",") + a;
        out.push_back(joined);
    }
    return out;
}

// Usable only once launch() has created the object; before that there is nothing to refer to.
FakeJava& Harness::java() { return *java_; }

}  // namespace offscreen
