// The audio facade over a backend that writes down what it is asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/RecordingAudio.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Missing.h"

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioEvent;
using testaudio::RecordingBackend;

namespace {

// Drives the shared audio object and compares three records of what it did: calls_ holds what
// reached the backend, events_ what the listener was told, and missing_ the names that could not
// be found. Each test installs a backend with or without a device, then plays files from a
// temporary asset folder. The audio object, the asset root and the missing-asset hook outlive a
// test, so SetUp and TearDown reset or restore them.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X letters, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/nursery-audio-XXXXXX";
        dir_ = mkdtemp(pattern);
        for (const char* f : {"game.mp3", "baby_sleep.mp3", "cheer.mp3"})
            std::ofstream(dir_ + "/" + f) << "x";
        savedRoot_ = engine::FileUtils::get()->assetRoot();
        engine::FileUtils::get()->setAssetRoot(dir_);
        audio_->reset();
        audio_->setListener([this](const AudioEvent& e) {
            // Each event becomes one short string, so a test can compare the whole sequence at
            // once. A stopped effect is known by its id, not by its file.
            events_.push_back(e.kind == AudioEvent::Kind::Effect          ? "effect " + e.file
                              : e.kind == AudioEvent::Kind::EffectStopped ? "stop " + std::to_string(e.id)
                              : e.kind == AudioEvent::Kind::Music         ? "music " + e.file
                                                                          : "music stop");
        });
        engine::setMissingAssetHook([this](const std::string& n) { missing_.push_back(n); });
    }
    void TearDown() override {
        audio_->reset();
        // The hook captures this fixture and must be gone before the fixture is destroyed.
        engine::setMissingAssetHook(nullptr);
        engine::FileUtils::get()->setAssetRoot(savedRoot_);
        fs::remove_all(dir_);
    }
    void install(bool device) { audio_->setBackend(std::make_unique<RecordingBackend>(calls_, device)); }

    Audio* audio_ = Audio::get();
    std::string dir_, savedRoot_;
    std::vector<std::string> calls_, events_, missing_;
};

TEST_F(AudioTest, ResumeAfterStopStaysSilent) {
    install(true);
    // Installing a device already records calls, since the current volumes are sent to it; they
    // are dropped here so that the list starts with the music.
    calls_.clear();
    audio_->playBackgroundMusic("game.mp3", true);
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();
    // With the music stopped, this resume and the pause and resume after it reach neither the
    // backend nor the listener. The earlier pair reached the backend but made no event.
    audio_->resumeBackgroundMusic();  // coming back from the background
    audio_->pauseBackgroundMusic();
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(calls_, (std::vector<std::string>{"play music game.mp3 loop", "pause music", "resume music",
                                                "stop music"}));
    EXPECT_EQ(events_, (std::vector<std::string>{"music game.mp3", "music stop"}));
}

TEST_F(AudioTest, EffectsHaveTheirOwnIdsAndMissingFilesAreReported) {
    install(true);
    audio_->setEffectsVolume(1.5f);  // clamped
    // Cleared after the volume change, so the lists below hold only effects.
    calls_.clear();
    unsigned first = audio_->playEffect("cheer.mp3");
    unsigned second = audio_->playEffect("cheer.mp3", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    audio_->stopEffect(first);
    // An id of 0 means nothing was played. The missing file is reported to the hook and leaves no
    // call and no event.
    EXPECT_EQ(audio_->playEffect("gone.wav"), 0u);
    audio_->preloadBackgroundMusic("gone.mp3");
    EXPECT_EQ(calls_, (std::vector<std::string>{"play " + std::to_string(first) + " cheer.mp3",
                                                "play " + std::to_string(second) + " cheer.mp3 loop",
                                                "stop " + std::to_string(first)}));
    EXPECT_EQ(audio_->getEffectsVolume(), 1.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"effect cheer.mp3", "effect cheer.mp3",
                                                 "stop " + std::to_string(first)}));
    EXPECT_EQ(missing_, (std::vector<std::string>{"gone.wav", "gone.mp3"}));
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentAndAnswersTheSame) {
    install(false);
    EXPECT_FALSE(audio_->hasDevice());
    audio_->setBackgroundMusicVolume(0.5f);
    audio_->playBackgroundMusic("game.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    // The effect still gets a real id, so callers need no special case for a silent machine.
    EXPECT_NE(audio_->playEffect("cheer.mp3"), 0u);
    EXPECT_EQ(audio_->getBackgroundMusicVolume(), 0.5f);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(events_, (std::vector<std::string>{"music game.mp3", "effect cheer.mp3"}));

    // A device that comes later gets the volumes already set.
    install(true);
    // The backend takes percentages: 0.5 arrives as 50 and the untouched effects volume as 100.
    // The music that counts as playing is not started again on the new device.
    EXPECT_EQ(calls_, (std::vector<std::string>{"music volume 50", "effects volume 100"}));
}

}  // namespace
