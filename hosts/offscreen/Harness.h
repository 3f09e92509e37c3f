// Runs the real game off screen on a simulated clock: the host that the tests
// and nursery-drive share. It owns the GL context, the recording stand-in for
// the Java part and the event log, and speaks in window points (origin at the
// lower left) like a finger on the glass would.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class FolderLock;
class Node;
class Scene;
}  // namespace engine

namespace offscreen {

class GLContext;
class FakeJava;

struct Options {
    int width = 480, height = 800;  // surface pixels
    std::string data;               // writable folder; a fresh temporary one when empty
    std::string assets;             // asset folder; NURSERY_ASSETS when empty
    long seed = 1;
    double time = 1798761600;  // wall clock at start (seconds since the epoch)
    std::string language = "en";
    bool gl = true;  // draw with a real GL context
    // Refuse an asset folder whose files do not all look whole; off only for a
    // run that damages the folder on purpose.
    bool checkAssets = true;
};

// Default options at another surface size.
inline Options sized(int width, int height) {
    Options o;
    o.width = width;
    o.height = height;
    return o;
}

// One thing a player or the platform would notice.
struct Event {
    enum class Kind { Java, Effect, EffectStopped, Music, Missing, Log } kind;
    std::string name;               // method, file or line
    std::vector<std::string> args;  // Java arguments as text
    bool stopped = false;           // music that stops
    unsigned effect = 0;            // the sound's id, for Effect and EffectStopped
};

class Harness {
public:
    explicit Harness(Options options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Launches the game and runs one frame. False (with a reason) when the host
    // cannot start: no GL, an asset folder that cannot serve the game, a data
    // folder that cannot be written.
    bool launch();
    const std::string& error() const { return error_; }

    void step(int frames = 1);
    // Runs and draws; the time of each frame in milliseconds.
    std::vector<double> draw(int frames = 1);
    unsigned lastDrawCalls() const;

    // Fingers, in window points.
    void down(int id, engine::Vec2 p);
    void move(int id, engine::Vec2 p);
    void up(int id, engine::Vec2 p);
    void cancel(int id);
    // Down, a frame, up, a frame.
    void tap(engine::Vec2 p);
    // A drag from a to b in the given number of moves, a frame between each.
    void drag(engine::Vec2 a, engine::Vec2 b, int moves = 8);
    void keyBack();
    void keyMenu();
    void tilt(float x, float y, float z);
    void pause();
    void resume();
    void loseSurface();
    void moveClock(double seconds);

    // Draws the current state without running a frame (RGBA rows from the top).
    std::vector<std::uint8_t> pixels();
    bool shot(const std::string& pngPath);
    engine::Size windowSize() const;

    // Nodes of the running scene in drawing order.
    std::vector<engine::Node*> nodes() const;
    // The first node, in drawing order, showing this picture and visible on stage.
    engine::Node* find(const std::string& picture) const;
    std::vector<engine::Node*> findAll(const std::string& picture) const;
    // Where a node's centre is, in window points.
    static engine::Vec2 centerOf(const engine::Node* n);
    static engine::Rect boxOf(const engine::Node* n);
    // Taps the centre of the first visible node with this picture; false if none.
    bool tapPicture(const std::string& picture);

    // Events since the last take.
    std::vector<Event> takeEvents();
    const std::vector<std::string>& missingAssets() const { return missing_; }
    std::vector<std::string> javaCalls(const std::string& method) const;
    FakeJava& java();
    const std::string& dataFolder() const { return options_.data; }
    const Options& options() const { return options_; }

private:
    engine::Vec2 toView(engine::Vec2 p) const;
    void record(Event e);

    Options options_;
    std::string error_;
    bool launched_ = false;
    bool ownData_ = false;
    std::unique_ptr<engine::FolderLock> dataLock_;
    std::unique_ptr<GLContext> gl_;
    std::unique_ptr<FakeJava> java_;
    std::vector<Event> events_;
    std::map<unsigned, std::string> effectFiles_;  // what each effect id played
    std::vector<Event> allJava_;
    std::vector<std::string> missing_;
    int logSink_ = -1;
};

}  // namespace offscreen
