// nursery: the game in a window. The Java part runs on a real JVM and drives
// the game library as on a phone; this program owns the window, the GL
// context, the input devices, the sound device and the frame clock.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "JavaPart.h"
#include "Options.h"
#include "SdlAudio.h"
#include "app/SceneTable.h"
#include "engine/platform/AssetCheck.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"

namespace fs = std::filesystem;

namespace {

// Runs the game in an SDL window: main() reads the options, claims the data folder, opens the
// window and the GL context while a second thread starts the Java VM, then loops over events and
// frames until the player leaves. Input goes through Fingers or directly to JavaPart, and each
// drawn frame is followed by the requests the Java part has queued. Time is counted in steps of a
// sixtieth of a second, whatever the display's rate. At the end the parts are taken down in order,
// and progress is kept last.
constexpr const char* kTitle = "Little Nursery";
constexpr int kDefaultWidth = 480, kDefaultHeight = 800;
constexpr double kFrame = 1.0 / 60.0;
// After a stall the game catches up by this many frames at most.
constexpr int kMaxFramesPerDraw = 4;
constexpr float kTilt = 0.5f;
constexpr int kKeyBack = 4;

int fail(const std::string& line) {
    std::fprintf(stderr, "nursery: %s\n", line.c_str());
    return 1;
}

// The jar and the libraries are found relative to this folder, so the link is resolved rather than
// trusting the working directory, which serves as fallback.
fs::path programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// The default window, scaled down to fit the display's usable area.
void fitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // The smallest factor wins and 1.0 forbids enlarging. On a usable area of 1366x768, 480x800
    // gets min(1, 2.70, 0.912), so it becomes 438x730. The 5 percent leaves room around the
    // window.
    double scale = std::min({1.0, 0.95 * usable.w / w, 0.95 * usable.h / h});
    w = int(std::lround(w * scale));
    h = int(std::lround(h * scale));
}

void setIcon(SDL_Window* window) {
    std::string path = engine::FileUtils::get()->fullPathForFilename("icon.png");
    if (path.empty()) return;
    engine::Image image;
    if (!image.initWithFile(path)) return;
    // The surface borrows the image's pixels without copying them, so image must live until the
    // surface is freed. A row is four bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels().data(), image.width(), image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool askToLeave(SDL_Window* window) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, window, kTitle, "Do you want to leave the game?", 2, buttons, nullptr};
    // Only a pressed Yes counts: a failed box, or one closed without a button, is taken as
    // staying.
    int pressed = 0;
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == 1;
}

// Mouse and touch screen as fingers: the mouse is finger 0, each touch gets
// the lowest free id from 1 on.
class Fingers {
public:
    explicit Fingers(desktop::JavaPart& java) : java_(java) {}

    void mouse(const SDL_Event& e, float scaleX, float scaleY) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id; they are dropped here
                // because touch() already handles them, and a touch would otherwise arrive as
                // finger 0 too.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
                mouseDown_ = true;
                java_.fingerDown(0, e.button.x * scaleX, e.button.y * scaleY);
                break;
            case SDL_MOUSEMOTION:
                // Without a button held the mouse touches nothing, so plain hovering is not passed
                // on.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
                java_.fingerMove(0, e.motion.x * scaleX, e.motion.y * scaleY);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release without a press that was passed on is ignored, as after cancelAll().
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                    return;
                mouseDown_ = false;
                java_.fingerUp(0, e.button.x * scaleX, e.button.y * scaleY);
                break;
        }
    }

    void touch(const SDL_TouchFingerEvent& t, int pixelW, int pixelH) {
        // SDL gives touch positions as fractions of the window: 0.5 on a width of 480 pixels is
        // 240. Mouse positions are in window units and are scaled by the caller's factors instead.
        float x = t.x * pixelW, y = t.y * pixelH;
        if (t.type == SDL_FINGERDOWN) {
            int id = 1;
            for (const auto& [sdl, used] : ids_) id = used == id ? id + 1 : id;
            ids_[t.fingerId] = id;
            java_.fingerDown(id, x, y);
            return;
        }
        auto it = ids_.find(t.fingerId);
        // Moves and releases of a finger that is not known, as after cancelAll(), are ignored.
        if (it == ids_.end()) return;
        if (t.type == SDL_FINGERMOTION) {
            java_.fingerMove(it->second, x, y);
        } else {
            java_.fingerUp(it->second, x, y);
            ids_.erase(it);
        }
    }

    // The window lost the fingers (minimised): what is under way is cancelled.
    void cancelAll() {
        if (mouseDown_) java_.fingerCancel(0, 0, 0);
        mouseDown_ = false;
        for (const auto& [sdl, id] : ids_) java_.fingerCancel(id, 0, 0);
        // With the state emptied, a release that arrives later is not sent to a game that has
        // already seen the cancel.
        ids_.clear();
    }

private:
    desktop::JavaPart& java_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> ids_;
};

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails as on a full disk, and is said so,
    // rather than killing the process with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    desktop::Options options;
    int exitCode = 0;
    if (!desktop::parseOptions(argc, argv, options, exitCode)) return exitCode;

    engine::FileUtils* files = engine::FileUtils::get();
    fs::path bin = programFolder();
    // The folders are set before they are checked or claimed. They are made absolute, so a
    // relative path means the directory the program was started in.
    if (!options.assets.empty()) files->setAssetRoot(fs::absolute(options.assets).string());
    if (std::string fault = engine::assetFolderFault(); !fault.empty()) return fail(fault);
    if (!options.data.empty()) files->setWritablePath(fs::absolute(options.data).string());
    std::string data = files->getWritablePath();
    // Lives to the end of main(), so it still exists when keepProgress() runs.
    engine::FolderLock dataLock;
    if (std::string why = engine::claimDataFolder(data, dataLock); !why.empty()) return fail(why);
    if (options.hasTime) engine::sys::setStartTime(options.time, [] { return SDL_GetTicks64() / 1000.0; });
    if (!options.language.empty()) engine::setCurrentLanguage(engine::languageFromLocale(options.language));

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    // Without a desktop SDL may settle for a driver that shows nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Another driver is accepted only when SDL_VIDEODRIVER is set, that is, when somebody chose
    // it.
    bool desktopDriver = driver && (std::string(driver) == "x11" || std::string(driver) == "wayland");
    if (SDL_GetNumVideoDisplays() < 1 || (!desktopDriver && !SDL_getenv("SDL_VIDEODRIVER")))
        return fail("no display to open a window on");

    int width = options.width, height = options.height;
    // Zero means that no --size was given; a given size is used as it is, without fitting.
    if (width == 0) {
        width = kDefaultWidth;
        height = kDefaultHeight;
        fitToDisplay(width, height);
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Stays hidden until the Java part is up, so a failed start shows no empty window.
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
    // The Java VM starts while the GL context is made; not before the window is
    // there, as the VM sets the process's locale, which naming the window reads.
    desktop::JavaPart java;
    std::string javaError;
    bool javaStarted = false;
    // The thread writes javaStarted and javaError, which must not be read before the join. An
    // early return is covered as well: a jthread joins on destruction, and being declared after
    // the variables it uses, it does so before they go.
    std::jthread javaStart([&] {
        javaStarted =
            java.start((bin / ".." / "lib" / "nursery.jar").lexically_normal().string(),
                       (bin / ".." / "lib").lexically_normal().string(), options.javaLog, javaError);
        java.leaveThread();
    });

    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) return fail(std::string("no OpenGL ES 2.0 on this display (") + SDL_GetError() + ")");
    SDL_GL_MakeCurrent(window, gl);
    SDL_GL_SetSwapInterval(1);
    setIcon(window);

    // Without sound hardware no backend is set and the start goes on.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        engine::Audio::get()->setBackend(std::make_unique<desktop::SdlAudio>());

    // The join has to come before the result is read, and this thread must adopt the VM before its
    // first call into Java.
    javaStart.join();
    if (!javaStarted) return fail(javaError);
    java.adoptThread();

    SDL_ShowWindow(window);
    int pixelW = width, pixelH = height;
    SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
    // The GL context is current on this thread by now, and the size is in drawable pixels, which
    // can differ from the window's units.
    java.surfaceCreated(pixelW, pixelH);
    // The launch seeds from the clock; a seed given here replaces it.
    if (options.hasSeed) engine::sys::srand48(options.seed);
    // An empty answer means the scene was opened; any other text is the reason it was not.
    if (!options.scene.empty()) {
        std::string why = app::openSceneByName(options.scene);
        if (!why.empty()) return fail(why);
    }
    // From window units to drawable pixels: a drawable 960 wide for a window of 480 gives 2, so a
    // click at x 100 reaches the game as 200.
    float scaleX = float(pixelW) / width, scaleY = float(pixelH) / height;

    Fingers fingers(java);
    bool left = false, right = false, minimised = false, running = true;
    Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    // Seconds that have passed but have not yet been turned into frames.
    double owed = 0;
    unsigned long long framesDrawn = 0;
    // Used after waits that are not game time; otherwise the next pass would take them for a stall
    // and run catch-up frames.
    auto restartClock = [&] {
        last = SDL_GetPerformanceCounter();
        owed = 0;
    };

    while (running) {
        SDL_Event e;
        // While minimised the loop sleeps until an event comes instead of spinning.
        bool got = minimised ? SDL_WaitEvent(&e) : SDL_PollEvent(&e);
        while (got) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_WINDOWEVENT:
                    // Minimising can bring both events; the flag lets the first one pause the
                    // game, and the same flag keeps resume from running without a pause before it.
                    if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                         e.window.event == SDL_WINDOWEVENT_HIDDEN) &&
                        !minimised) {
                        minimised = true;
                        fingers.cancelAll();
                        java.pause();
                        if (options.countFrames) {
                            std::printf("pause %llu\n", framesDrawn);
                            std::fflush(stdout);
                        }
                    } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                e.window.event == SDL_WINDOWEVENT_EXPOSED) &&
                               minimised) {
                        minimised = false;
                        java.resume();
                        if (options.countFrames) {
                            std::printf("resume %llu\n", framesDrawn);
                            std::fflush(stdout);
                        }
                        restartClock();
                    }
                    break;
                case SDL_KEYDOWN:
                    // Holding Escape sends a single back key. The arrows are kept as held or
                    // released, so they need no repeats either.
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                        java.keyDown(kKeyBack);
                    if (e.key.keysym.sym == SDLK_LEFT) left = true;
                    if (e.key.keysym.sym == SDLK_RIGHT) right = true;
                    break;
                case SDL_KEYUP:
                    if (e.key.keysym.sym == SDLK_LEFT) left = false;
                    if (e.key.keysym.sym == SDLK_RIGHT) right = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                case SDL_MOUSEMOTION:
                    fingers.mouse(e, scaleX, scaleY);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION:
                    fingers.touch(e.tfinger, pixelW, pixelH);
                    break;
            }
            // Once leaving is decided, the remaining events are not handled.
            got = running && SDL_PollEvent(&e);
        }
        if (!running || minimised) continue;

        Uint64 now = SDL_GetPerformanceCounter();
        owed += double(now - last) / double(ticksPerSecond);
        last = now;
        // Whole frames are run and the rest is carried over: 0.040 s owed gives 2 frames and
        // leaves about 0.0067 s.
        int frames = int(owed / kFrame);
        if (frames == 0) {
            // Rounded down so as not to ask for too long a sleep: with 0.005 s owed, 11.67 ms
            // remain and 11 are requested.
            SDL_Delay(Uint32((kFrame - owed) * 1000));
            continue;
        }
        owed -= frames * kFrame;
        // After a stall of 0.5 s, 30 frames would be due; 4 are run and the rest of the debt is
        // dropped, so the game slows instead of rushing.
        if (frames > kMaxFramesPerDraw) {
            frames = kMaxFramesPerDraw;
            owed = 0;
        }
        for (int i = 0; i < frames; ++i) {
            // The phone's sensor reports every frame; the arrows tilt it while held.
            float x = (right ? kTilt : 0.f) - (left ? kTilt : 0.f);
            // Milliseconds become the nanoseconds the Java side takes. With both arrows held, x is
            // 0.
            java.tilt(x, 0.f, -1.f, (long long)(SDL_GetTicks64()) * 1000000);
            // Of several frames due only the last is drawn: 3 frames are two steps and one draw,
            // with one buffer swap.
            if (i + 1 < frames)
                java.stepFrame();
            else
                java.drawFrame();
        }
        SDL_GL_SwapWindow(window);
        ++framesDrawn;
        // What is measured is the way to the first frame, not the tear-down.
        if (options.firstFrameOnly) std::_Exit(0);

        // Empties the queue after every drawn frame; a default request, of kind None, ends the
        // loop.
        for (desktop::JavaRequest r = java.nextRequest(); r.kind != desktop::JavaRequest::Kind::None;
             r = java.nextRequest()) {
            if (r.kind == desktop::JavaRequest::Kind::ConfirmExit) {
                if (askToLeave(window)) running = false;
            } else {
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, r.text.c_str(), window);
                // Once the message is closed the game gets a pause and a resume; these are not
                // printed by --count-frames, which reports window changes.
                java.pause();
                java.resume();
            }
            // The boxes block this loop, so the time they stood open is not owed to the game.
            restartClock();
        }
    }

    // The game is paused while its VM, GL context and sound still exist. The sound backend is let
    // go before SDL_Quit(), because SdlAudio's destructor still calls SDL and the mixer.
    java.pause();
    engine::Audio::get()->setBackend(nullptr);
    java.stop();
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    // Progress that could not be kept turns an otherwise normal end into exit code 1 with the
    // reason on stderr.
    if (std::string lost = engine::keepProgress(); !lost.empty()) return fail(lost);
    return 0;
}
