// The engine's renderer: loads the game library and passes the surface, the
// frames, the fingers, the keys, the tilt and the life cycle to it. Everything
// here is called on the thread that owns the GL surface.
package org.littlenursery.engine;

public final class NurseryRenderer {
    static {
        System.loadLibrary("nursery");
    }

    private NurseryRenderer() {}

    public static final int KEY_BACK = 4;
    public static final int KEY_MENU = 82;

    public static void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    public static void onSurfaceLost() {
        nativeOnSurfaceLost();
    }

    // One frame drawn.
    public static void onDrawFrame() {
        nativeRender();
    }

    // One frame run without drawing, to catch up with the clock.
    public static void onStepFrame() {
        nativeStep();
    }

    public static void onPause() {
        nativeOnPause();
    }

    public static void onResume() {
        nativeOnResume();
    }

    // Positions are view pixels, origin at the upper left.
    public static void handleActionDown(int id, float x, float y) {
        nativeTouchesBegin(id, x, y);
    }

    public static void handleActionUp(int id, float x, float y) {
        nativeTouchesEnd(id, x, y);
    }

    public static void handleActionMove(int[] ids, float[] xs, float[] ys) {
        nativeTouchesMove(ids, xs, ys);
    }

    public static void handleActionCancel(int[] ids, float[] xs, float[] ys) {
        nativeTouchesCancel(ids, xs, ys);
    }

    public static boolean handleKeyDown(int keyCode) {
        return nativeKeyDown(keyCode);
    }

    // In g; the timestamp in nanoseconds.
    public static void onSensorChanged(float x, float y, float z, long timestamp) {
        nativeOnAccelerometer(x, y, z, timestamp);
    }

    private static native void nativeInit(int width, int height);

    private static native void nativeOnSurfaceLost();

    private static native void nativeRender();

    private static native void nativeStep();

    private static native void nativeOnPause();

    private static native void nativeOnResume();

    private static native void nativeTouchesBegin(int id, float x, float y);

    private static native void nativeTouchesEnd(int id, float x, float y);

    private static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    private static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    private static native boolean nativeKeyDown(int keyCode);

    private static native void nativeOnAccelerometer(float x, float y, float z, long timestamp);
}
