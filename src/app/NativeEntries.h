// What a host calls to run the game, on the rendering thread. The JNI natives of
// the Java part are thin wrappers over these; the off-screen host calls them
// directly. Touch coordinates are view pixels with the origin at the upper left.
#pragma once

namespace nursery {

// The renderer's native-init entry: the first call launches the game, a later
// one (a new GL surface) reloads GL state and every texture.
void surfaceCreated(int width, int height);
// Before the GL context goes away, where the host knows it (desktop, driver).
void surfaceWillBeLost();
// One frame of 1/60 s, drawn or not.
void drawFrame();
void stepFrame();

void touchBegan(int id, float x, float y);
void touchesMoved(const int* ids, const float* xs, const float* ys, int n);
void touchEnded(int id, float x, float y);
void touchesCancelled(const int* ids, const float* xs, const float* ys, int n);

// Android key codes: back 4, menu 82.
constexpr int kKeyBack = 4;
constexpr int kKeyMenu = 82;
void keyDown(int keyCode);
// In g, as the phone's sensor reports it.
void acceleration(float x, float y, float z, double timestamp);

void pause();
void resume();

}  // namespace nursery
