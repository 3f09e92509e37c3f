/*
 * Translates the calls of a host into work for the engine's Director, its dispatchers and the
 * application object. Touches are first matched to tracked Touch objects and then dispatched,
 * unless a scene change is pending. The first surfaceCreated() builds and runs the application, so
 * it has to come before frames and input.
 */
#include "app/NativeEntries.h"

#include <vector>

#include "app/GameApp.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Notifications.h"
#include "engine/render/Renderer.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace nursery {
namespace {

GameApp* gApp = nullptr;  // made once, never deleted

// Once a scene change is pending the old scene takes no more input.
bool inputOpen() { return !Director::get()->isSceneChangePending(); }

// By now the touch has already been begun, moved or ended in the dispatcher's books. A finger
// lifted during a pending scene change is therefore still removed, though no node is told.
void dispatch(TouchDispatcher::Phase phase, const std::vector<Touch*>& touches) {
    if (!touches.empty() && inputOpen()) Director::get()->getTouchDispatcher()->handle(phase, touches);
}

// Updates or ends the touch of each id and gathers those found. Ids without a touch are skipped,
// so the result can be shorter than n or empty.
std::vector<Touch*> track(const int* ids, const float* xs, const float* ys, int n, bool ending) {
    auto* d = Director::get();
    auto* td = d->getTouchDispatcher();
    std::vector<Touch*> v;
    for (int i = 0; i < n; ++i) {
        Vec2 p{xs[i], ys[i]};
        Touch* t =
            ending ? td->endTouch(ids[i], p, d->convertToGL(p)) : td->moveTouch(ids[i], p, d->convertToGL(p));
        if (t) v.push_back(t);
    }
    return v;
}

}  // namespace

void surfaceCreated(int width, int height) {
    Director* d = Director::get();
    // No view yet means a launch. The frame size and GL must be set up before run(), since GameApp
    // reads the size and its title scene may need the renderer.
    if (!d->hasView()) {
        d->setFrameSize(float(width), float(height));
        d->getRenderer()->initGL();
        if (!gApp) gApp = new GameApp();  // one for the life of the process
        Application::shared()->run();
        return;
    }
    // The surface was lost and made again: GL state and textures come back in place.
    d->setFrameSize(float(width), float(height));
    // Reloading comes before the note, so its listeners find GL objects that belong to the new
    // context.
    d->reloadGL();
    NotificationCenter::get()->postNotification(notes::kComeToForeground);
    d->setGLDefaultValues();
}

void surfaceWillBeLost() { Director::get()->willLoseGL(); }

void drawFrame() { Director::get()->mainLoop(true); }
void stepFrame() { Director::get()->mainLoop(false); }

void touchBegan(int id, float x, float y) {
    auto* d = Director::get();
    Touch* t = d->getTouchDispatcher()->beginTouch(id, {x, y}, d->convertToGL({x, y}));
    // The dispatcher may decline a finger and return null, and then no Began is sent.
    if (t) dispatch(TouchDispatcher::Phase::Began, {t});
}

void touchesMoved(const int* ids, const float* xs, const float* ys, int n) {
    dispatch(TouchDispatcher::Phase::Moved, track(ids, xs, ys, n, false));
}

void touchEnded(int id, float x, float y) {
    dispatch(TouchDispatcher::Phase::Ended, track(&id, &x, &y, 1, true));
}

void touchesCancelled(const int* ids, const float* xs, const float* ys, int n) {
    dispatch(TouchDispatcher::Phase::Cancelled, track(ids, xs, ys, n, true));
}

void keyDown(int keyCode) {
    // Keys follow the same rule as touches, so a second back press cannot reach a scene that is
    // already being replaced.
    if (!inputOpen()) return;
    auto* keypad = Director::get()->getKeypadDispatcher();
    if (keyCode == kKeyBack) keypad->dispatchBack();
    if (keyCode == kKeyMenu) keypad->dispatchMenu();
}

void acceleration(float x, float y, float z, double timestamp) {
    (void)timestamp;
    Director::get()->getAccelerometer()->dispatch(x, y, z);
}

void pause() {
    // Cancelling first keeps nodes from holding a finger whose release may never arrive while the
    // app is away.
    Director::get()->getTouchDispatcher()->cancelAll();
    if (auto* app = Application::shared()) app->applicationDidEnterBackground();
}

void resume() {
    if (auto* app = Application::shared()) app->applicationWillEnterForeground();
}

}  // namespace nursery
