// The director: window and design size, the scene stack and the frame loop.
// A frame is exactly 1/60 s. Order in a frame: input (delivered as it comes);
// work posted from other threads; actions; per-frame updates; timers; the
// pending scene change; drawing; the autorelease pool.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Scene;
class Node;
class Scheduler;
class ActionManager;
class TouchDispatcher;
class KeypadDispatcher;
class Accelerometer;
class Renderer;

enum class ResolutionPolicy { NoBorder, ShowAll, ExactFit };
enum class TargetPlatform { Android, IPhone, IPad, Linux };

class Director {
public:
    static Director* get();

    // --- view ------------------------------------------------------------
    void setFrameSize(float pixelW, float pixelH);
    Size getFrameSize() const { return frame_; }
    bool hasView() const { return hasView_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    // The design area in points.
    Size getWinSize() const { return design_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per point on the surface.
    float getViewScale() const { return scaleX_; }
    // View pixels (origin upper left) to GL points, and back.
    Vec2 convertToGL(Vec2 inView) const;
    Vec2 convertToView(Vec2 gl) const;
    TargetPlatform getTargetPlatform() const { return platform_; }
    void setTargetPlatform(TargetPlatform p) { platform_ = p; }

    // --- scenes --------------------------------------------------------------
    // These change the stack at once and the stage at the next scene change.
    void runWithScene(Scene* s);
    void replaceScene(Scene* s);
    void pushScene(Scene* s);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_.get(); }
    std::size_t sceneStackDepth() const { return stack_.size(); }
    bool isSceneChangePending() const { return pending_ != nullptr || popPending_; }

    // --- loop ------------------------------------------------------------------
    // Runs one frame; draws it when asked (and when a GL surface exists).
    void mainLoop(bool draw = true);
    void drawScene();
    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double s) { interval_ = s; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void setDisplayStats(bool on) { stats_ = on; }
    // Work from any thread, run at the start of the next frame.
    void post(std::function<void()> work);
    std::uint64_t frameCount() const { return frames_; }
    // Seconds of game time since start (frames / 60).
    double time() const { return double(frames_) * (1.0 / 60.0); }

    // --- GL ----------------------------------------------------------------------
    void setGLDefaultValues();
    // The surface was made anew: rebuild GL state and every texture.
    void reloadGL();
    // The surface is about to go: keep what must survive (render textures' pixels).
    void willLoseGL();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actions_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touches_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypad_.get(); }
    Accelerometer* getAccelerometer() const { return accel_.get(); }
    Renderer* getRenderer() const { return renderer_.get(); }

    // Ends everything: scenes cleaned up and freed, caches emptied.
    void end();
    // For tests: forget all state as if the process started again.
    void reset();

private:
    Director();
    void setNextScene();

    Size frame_{320, 480};
    Size design_{320, 480};
    bool hasView_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    Vec2 viewOffset_;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    TargetPlatform platform_ = TargetPlatform::Android;

    Ref<Scene> running_;
    Ref<Scene> pending_;
    bool popPending_ = false;
    std::vector<Ref<Scene>> stack_;

    double interval_ = 1.0 / 60.0;
    bool animating_ = true, paused_ = false, stats_ = false;
    std::uint64_t frames_ = 0;
    Color4F clear_{0, 0, 0, 1};

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<KeypadDispatcher> keypad_;
    std::unique_ptr<Accelerometer> accel_;
    std::unique_ptr<Renderer> renderer_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

// Keys go to every layer on stage that has the keypad on, earliest registered first.
class KeypadDelegate;
class KeypadDispatcher {
public:
    void add(KeypadDelegate* d);
    void remove(KeypadDelegate* d);
    void dispatchBack();
    void dispatchMenu();

private:
    std::vector<KeypadDelegate*> delegates_;
};

struct Acceleration;
class AccelerometerDelegate;
class Accelerometer {
public:
    void add(AccelerometerDelegate* d);
    void remove(AccelerometerDelegate* d);
    void setInterval(double s) { interval_ = s; }
    void dispatch(double x, double y, double z);

private:
    std::vector<AccelerometerDelegate*> delegates_;
    double interval_ = 1.0 / 60.0;
};

}  // namespace engine
