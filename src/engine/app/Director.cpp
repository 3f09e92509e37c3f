/*
 * Drives the frame loop, keeps the stack of scenes, and maps between the frame and design
 * coordinates. Scene calls change the stack at once but only note the next scene; mainLoop makes
 * the switch later in the frame through setNextScene. Each unpaused frame runs posted work, then
 * actions, then scheduled callbacks, then a pending scene change, then drawing. The dispatchers at
 * the end pass key and acceleration events to registered delegates.
 */
#include "engine/app/Director.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/app/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

Director* Director::get() {
    static Director* d = new Director();  // lives as long as the process
    return d;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()),
      keypad_(std::make_unique<KeypadDispatcher>()),
      accel_(std::make_unique<Accelerometer>()),
      renderer_(std::make_unique<Renderer>()) {}

void Director::setFrameSize(float w, float h) {
    frame_ = {w, h};
    hasView_ = true;
    // The scales depend on the frame as well as the design size, so they are worked out again.
    setDesignResolution(design_, policy_);
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
    // Avoids a division by zero while no design size is set; the earlier scales stay in force.
    if (design.width <= 0 || design.height <= 0) return;
    scaleX_ = frame_.width / design.width;
    scaleY_ = frame_.height / design.height;
    switch (policy) {
        case ResolutionPolicy::NoBorder:
            // The larger scale fills the frame and crops one axis. A 480 by 320 design in a 960 by
            // 720 frame has scales 2 and 2.25; with 2.25 the content is 1080 wide, viewOffset_.x
            // is -60 and about 427 design units stay visible across.
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::ShowAll:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::ExactFit:
            break;
    }
    viewOffset_ = {(frame_.width - design.width * scaleX_) / 2,
                   (frame_.height - design.height * scaleY_) / 2};
}

Size Director::getVisibleSize() const {
    if (policy_ != ResolutionPolicy::NoBorder) return design_;
    return {std::min(design_.width, frame_.width / scaleX_),
            std::min(design_.height, frame_.height / scaleY_)};
}

Vec2 Director::getVisibleOrigin() const {
    Size v = getVisibleSize();
    return {(design_.width - v.width) / 2, (design_.height - v.height) / 2};
}

Vec2 Director::convertToGL(Vec2 p) const {
    // View y grows downwards and design y upwards, hence the subtraction from the frame height.
    // With scale 2, offset (0, 40) and frame height 720, the point (100, 200) maps to (50, 240).
    // convertToView is the exact inverse and must change with it.
    return {(p.x - viewOffset_.x) / scaleX_, (frame_.height - p.y - viewOffset_.y) / scaleY_};
}

Vec2 Director::convertToView(Vec2 p) const {
    return {p.x * scaleX_ + viewOffset_.x, frame_.height - (p.y * scaleY_ + viewOffset_.y)};
}

namespace {
// A scene that leaves the stack while off stage is cleaned up at once; the
// running one when the stage changes.
void dropFromStack(const Ref<Scene>& s, const Scene* running) {
    if (s && s.get() != running) s->cleanup();
}
}  // namespace

void Director::runWithScene(Scene* s) {
    if (!s) return;
    if (stack_.empty())
        pushScene(s);
    else
        replaceScene(s);
}

void Director::pushScene(Scene* s) {
    if (!s) return;
    stack_.emplace_back(s);
    // Only noted here, so the running scene is not torn down in the middle of one of its own
    // callbacks.
    pending_ = s;
}

void Director::replaceScene(Scene* s) {
    if (!s) return;
    if (stack_.empty()) {
        pushScene(s);
        return;
    }
    Ref<Scene> old = stack_.back();
    stack_.back() = s;
    pending_ = s;
    // Replacing a scene with itself must not clean it up, as it is still on the stack.
    if (old.get() != s) dropFromStack(old, running_.get());
}

void Director::popScene() {
    if (stack_.empty()) return;
    Ref<Scene> old = stack_.back();
    stack_.pop_back();
    dropFromStack(old, running_.get());
    if (stack_.empty()) {
        pending_ = nullptr;
        popPending_ = true;  // nothing left: the running scene goes at the change
    } else {
        pending_ = stack_.back();
    }
}

void Director::popToRootScene() {
    while (stack_.size() > 1) popScene();
}

void Director::setNextScene() {
    // These references keep both scenes alive through the callbacks, even if the stack has already
    // let go of the old one.
    Ref<Scene> old = running_;
    Ref<Scene> next = pending_;
    // Cleared before the callbacks, so a scene change requested from onExit or onEnter is kept for
    // the next frame.
    pending_ = nullptr;
    popPending_ = false;
    if (old == next) return;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        // A scene covered by a push is still on the stack: it exits but is not cleaned up, so it
        // can enter again after a pop.
        bool stillStacked = std::any_of(stack_.begin(), stack_.end(), [&](auto& s) { return s == old; });
        if (!stillStacked) old->cleanup();
    }
    running_ = next;
    if (next) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(work));
}

void Director::mainLoop(bool draw) {
    if (!animating_) return;
    ++frames_;
    // The step is the nominal interval and not measured time, so a slow frame does not lengthen
    // it.
    const float dt = float(interval_);
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Taken under the lock but run outside it: a work item may then call post without
        // deadlock, and what it adds waits for the next frame. Posted work runs even while paused.
        work.swap(posted_);
    }
    for (auto& w : work) w();
    if (!paused_) {
        actions_->update(dt);
        scheduler_->update(dt);
    }
    // Comes after the updates and before drawing, so a change they request shows in the same
    // frame.
    if (pending_ || popPending_) setNextScene();
    if (draw) drawScene();
    AutoreleasePool::drain();
}

void Director::drawScene() {
    if (!hasView_) return;
    Size visible = getVisibleSize();
    Vec2 origin = getVisibleOrigin();
    renderer_->beginFrame(int(frame_.width), int(frame_.height), visible, clear_);
    if (running_) {
        AffineTransform root;
        // Moves the visible origin to zero, so that the cropped margin falls outside the drawn
        // area.
        root.tx = -origin.x;
        root.ty = -origin.y;
        running_->visit(*renderer_, root);
    }
    renderer_->endFrame();
}

void Director::pause() {
    paused_ = true;
    touches_->cancelAll();
}

void Director::resume() { paused_ = false; }

void Director::setGLDefaultValues() {}

void Director::willLoseGL() {
    TextureCache::get()->willLoseGL();
    renderer_->forgetGL();
}

void Director::reloadGL() {
    // The renderer is set up before the textures are reloaded into the new context.
    renderer_->initGL();
    TextureCache::get()->reloadAllTextures();
}

void Director::end() {
    touches_->removeAllDelegates();
    // Holds the scene through its exit callbacks and cleanup, after running_ and the stack have
    // dropped it.
    Ref<Scene> running = running_;
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
    }
    for (auto& s : stack_) s->cleanup();
    if (running) running->cleanup();
    stack_.clear();
    running_ = nullptr;
    pending_ = nullptr;
    popPending_ = false;
    running.reset();
    AutoreleasePool::drain();
    actions_->removeAll();
    scheduler_->unscheduleAll();
    scheduler_->update(0);
}

void Director::reset() {
    end();
    touches_ = std::make_unique<TouchDispatcher>();  // fingers still down are forgotten
    frames_ = 0;
    paused_ = false;
    animating_ = true;
    hasView_ = false;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.clear();
    }
}

void KeypadDispatcher::add(KeypadDelegate* d) {
    if (std::find(delegates_.begin(), delegates_.end(), d) == delegates_.end()) delegates_.push_back(d);
}

void KeypadDispatcher::remove(KeypadDelegate* d) { std::erase(delegates_, d); }

void KeypadDispatcher::dispatchBack() {
    auto v = delegates_;  // a handler may change the list
    // The second lookup skips a delegate that an earlier handler removed, whose pointer may no
    // longer be valid.
    for (KeypadDelegate* d : v)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) d->keyBackClicked();
}

void KeypadDispatcher::dispatchMenu() {
    auto v = delegates_;
    for (KeypadDelegate* d : v)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) d->keyMenuClicked();
}

void Accelerometer::add(AccelerometerDelegate* d) {
    if (std::find(delegates_.begin(), delegates_.end(), d) == delegates_.end()) delegates_.push_back(d);
}

void Accelerometer::remove(AccelerometerDelegate* d) { std::erase(delegates_, d); }

void Accelerometer::dispatch(double x, double y, double z) {
    Acceleration a{x, y, z, Director::get()->time()};
    // Iterates over a copy for the same reason as dispatchBack; a delegate added during the loop
    // first hears the next event.
    auto v = delegates_;
    for (AccelerometerDelegate* d : v)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) d->didAccelerate(a);
}

}  // namespace engine
