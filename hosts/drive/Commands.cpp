// The driver's commands: one line in, one line of JSON out.
#include "Commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "Harness.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"
#include "engine/render/Texture2D.h"

using nlohmann::json;
using offscreen::Event;
using offscreen::Harness;

namespace {

// Carries out text commands on a Harness and describes the outcome as JSON. answer() passes the
// line to run(), which checks it, reads its words from a stream and calls the harness; nodeJson()
// and eventJson() turn scene nodes and recorded events into objects. A refused command yields an
// object with an "error" key, and commands with nothing to report yield an empty object.
json nodeJson(engine::Node* n) {
    json j;
    j["id"] = n->objectId();
    // The tree is sent as a flat list; this id links a node to its parent, and null marks a node
    // without one.
    j["parent"] = n->getParent() ? json(n->getParent()->objectId()) : json(nullptr);
    j["class"] = n->className();
    j["tag"] = n->getTag();
    j["z"] = n->getZOrder();
    j["visible"] = n->isVisibleOnStage();
    // A node's position is in its parent's space, so the parent converts it, not the node itself.
    // Without a parent it is used as it stands.
    engine::Vec2 at =
        n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
    j["at"] = {at.x, at.y};
    engine::Rect box = Harness::boxOf(n);
    j["box"] = {box.origin.x, box.origin.y, box.size.width, box.size.height};
    // The node fills in what applies to it. Keys for the rest are left out rather than sent as
    // null, so a reader has to test for them.
    engine::NodeInfo info;
    n->inspect(info);
    if (!info.picture.empty()) j["picture"] = info.picture;
    if (info.text) j["text"] = *info.text;
    if (info.colored) {
        j["opacity"] = n->getOpacity();
        auto c = n->getColor();
        j["color"] = {c.r, c.g, c.b};
    }
    if (info.enabled) j["enabled"] = *info.enabled;
    return j;
}

json eventJson(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Java:
            return {{"java", e.name}, {"args", e.args}};
        case Event::Kind::Effect:
            return {{"effect", e.name}};
        case Event::Kind::EffectStopped:
            return {{"effect_stopped", e.name}};
        case Event::Kind::Music:
            // Null says that the music stopped, a name that it started.
            return e.stopped ? json{{"music", nullptr}} : json{{"music", e.name}};
        case Event::Kind::Missing:
            return {{"missing", e.name}};
        case Event::Kind::Log:
            return {{"log", e.name}};
    }
    return {};
}

json error(const std::string& what) { return {{"error", what}}; }

// Reads the rest of a command line into out; false when any is missing or bad,
// or when something follows.
template <class... T>
bool args(std::istringstream& in, T&... out) {
    ((in >> out), ...);
    // A leftover word makes the line bad: "tap 10 20 5" leaves "5", and "step 5x" reads 5 and
    // leaves "x".
    std::string extra;
    return !in.fail() && !(in >> extra);
}

// More frames than a script could wait for: a larger count is a slip, not a run.
constexpr int kMostFrames = 1000000;

// n has no value until args() has read it, so the range is tested only after that succeeds. Zero
// is allowed.
bool frameCount(std::istringstream& in, int& n) { return args(in, n) && n >= 0 && n <= kMostFrames; }

// True when the line is UTF-8 throughout, as every string of an answer must be.
bool isUtf8(const std::string& line) {
    try {
        (void)json(line).dump();
        // Dumping with the default error handler throws a type_error on bytes that are not UTF-8;
        // the text itself is not needed.
        return true;
    } catch (const json::type_error&) { return false; }
}

// A command is checked in full before the harness is touched, so a refused line changes nothing in
// the game.
json run(Harness& h, const std::string& line) {
    if (!isUtf8(line)) return error("the command is not UTF-8");
    // A file name would be cut there on its way to the system.
    if (line.find('\0') != std::string::npos) return error("the command holds a zero byte");
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    // A line of blanks only ends here too, since reading a word skips white space.
    if (cmd.empty()) return error("empty command");
    // These commands have no arguments to read, so their branches further down would not notice
    // extra words.
    if (cmd == "pause" || cmd == "resume" || cmd == "lose-surface" || cmd == "tree" || cmd == "events" ||
        cmd == "stats") {
        std::string extra;
        if (in >> extra) return error(cmd + " takes nothing");
    }
    if (cmd == "step" || cmd == "draw") {
        int n;
        if (!frameCount(in, n))
            return error(cmd + " takes a frame count up to " + std::to_string(kMostFrames));
        if (cmd == "step") {
            h.step(n);
            return json::object();
        }
        // Drawing comes first, as the draw call count is that of the last frame drawn.
        auto ms = h.draw(n);
        return {{"ms", ms}, {"draw_calls", h.lastDrawCalls()}};
    }
    if (cmd == "down" || cmd == "move" || cmd == "up") {
        int id;
        float x, y;
        if (!args(in, id, x, y)) return error(cmd + " takes ID X Y");
        if (cmd == "down") h.down(id, {x, y});
        if (cmd == "move") h.move(id, {x, y});
        if (cmd == "up") h.up(id, {x, y});
        return json::object();
    }
    if (cmd == "cancel") {
        int id;
        if (!args(in, id)) return error("cancel takes ID");
        h.cancel(id);
        return json::object();
    }
    if (cmd == "tap") {
        float x, y;
        if (!args(in, x, y)) return error("tap takes X Y");
        h.tap({x, y});
        return json::object();
    }
    if (cmd == "key") {
        std::string k;
        // Both the word count and the word itself are checked, so the choice below can take
        // anything but "back" as "menu".
        if (!args(in, k) || (k != "back" && k != "menu")) return error("key takes back or menu");
        k == "back" ? h.keyBack() : h.keyMenu();
        return json::object();
    }
    if (cmd == "tilt") {
        float x, y, z;
        if (!args(in, x, y, z)) return error("tilt takes X Y Z");
        h.tilt(x, y, z);
        return json::object();
    }
    if (cmd == "pause" || cmd == "resume" || cmd == "lose-surface") {
        if (cmd == "pause") h.pause();
        if (cmd == "resume") h.resume();
        if (cmd == "lose-surface") h.loseSurface();
        return json::object();
    }
    if (cmd == "clock") {
        double s;
        if (!args(in, s)) return error("clock takes SECONDS");
        h.moveClock(s);
        return json::object();
    }
    if (cmd == "shot") {
        // Read as a single word, so a path with a space in it is refused as having something
        // extra.
        std::string file;
        if (!args(in, file)) return error("shot takes FILE");
        if (!h.shot(file)) return error("could not write " + file);
        return json::object();
    }
    if (cmd == "tree") {
        json nodes = json::array();
        for (engine::Node* n : h.nodes()) nodes.push_back(nodeJson(n));
        auto w = h.windowSize();
        return {{"window", {w.width, w.height}},
                {"stack", engine::Director::get()->sceneStackDepth()},
                {"nodes", nodes}};
    }
    if (cmd == "events") {
        json ev = json::array();
        // Events are listed in the order the harness hands them over, one object for each.
        for (auto& e : h.takeEvents()) ev.push_back(eventJson(e));
        return {{"events", ev}};
    }
    if (cmd == "stats") {
        return {{"objects", engine::Object::liveCount()}, {"texture_bytes", engine::Texture2D::liveBytes()}};
    }
    // Reached when no branch above has returned, so a new command needs its own return.
    return error("unknown command: " + cmd);
}

}  // namespace

namespace drive {

// An indent of -1 puts the JSON on one line, and line breaks inside strings are escaped, so one
// command gets one line of answer.
std::string answer(Harness& h, const std::string& line) {
    // What the game reports (file names, Java arguments, log lines) may hold
    // bytes that are not UTF-8; each such byte is answered as U+FFFD.
    return run(h, line).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace drive
