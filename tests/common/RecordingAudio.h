// A sound backend for tests that writes down, in words, each thing that it is
// asked ("preload music game.mp3", "pause music", "play 3 cheer.mp3 loop").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace testaudio {

// Turns each request into a line of text appended to a list that the caller owns, so that a test
// can compare the exact sequence. Nothing is decoded or played: load and play calls succeed at
// once, and the only playback state is whether music was last started or stopped. start() and
// isMusicPlaying() answer without leaving a line. Paths are cut down to their file names, so the
// text does not depend on where the resources lie.
class RecordingBackend : public engine::AudioBackend {
public:
    // The list is held by reference, so it must outlive the backend.
    RecordingBackend(std::vector<std::string>& calls, bool device) : calls_(calls), device_(device) {}
    bool start() override { return device_; }
    bool preloadMusic(const std::string& p) override { return note("preload music " + name(p)); }
    bool playMusic(const std::string& p, bool loop) override {
        playing_ = true;
        return note("play music " + name(p) + (loop ? " loop" : ""));
    }
    void stopMusic(bool release) override {
        playing_ = false;
        note(release ? "stop music release" : "stop music");
    }
    void pauseMusic() override { note("pause music"); }
    void resumeMusic() override { note("resume music"); }
    void rewindMusic() override { note("rewind music"); }
    // Pausing does not change this answer: after playMusic() and pauseMusic() it is still true,
    // until stopMusic().
    bool isMusicPlaying() override { return playing_; }
    // The percentage is cut, not rounded: 0.999 is written as 99.
    void setMusicVolume(float v) override { note("music volume " + std::to_string(int(v * 100))); }
    bool preloadEffect(const std::string& p) override { return note("preload " + name(p)); }
    bool playEffect(unsigned id, const std::string& p, bool loop) override {
        return note("play " + std::to_string(id) + " " + name(p) + (loop ? " loop" : ""));
    }
    void stopEffect(unsigned id) override { note("stop " + std::to_string(id)); }
    void pauseEffect(unsigned id) override { note("pause " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { note("resume " + std::to_string(id)); }
    void stopAllEffects() override { note("stop all"); }
    void pauseAllEffects() override { note("pause all"); }
    void resumeAllEffects() override { note("resume all"); }
    void setEffectsVolume(float v) override { note("effects volume " + std::to_string(int(v * 100))); }
    void unloadEffect(const std::string& p) override { note("unload " + name(p)); }

private:
    static std::string name(const std::string& path) {
        return std::filesystem::path(path).filename().string();
    }
    bool note(std::string call) {
        calls_.push_back(std::move(call));
        return true;
    }
    std::vector<std::string>& calls_;
    bool device_;
    bool playing_ = false;
};

}  // namespace testaudio
