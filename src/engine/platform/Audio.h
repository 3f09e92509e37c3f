// The game's sound: one music track and any number of effects, each effect with
// an id that can stop it. Names are asset names; without a device (or a
// backend) everything still answers and the game runs silent.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AudioBackend.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Effect, EffectStopped, Music, MusicStopped };
    Kind kind;
    std::string file;  // empty for MusicStopped and EffectStopped
    unsigned id = 0;   // the effect's, for Effect and EffectStopped
};

class Audio {
public:
    static Audio* get();

    // Takes the backend and starts it; one that fails to start is dropped.
    // Null removes the backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    bool hasDevice() const { return backend_ != nullptr; }
    // Hears every play of an effect or of music, and every stop of either.
    void setListener(std::function<void(const AudioEvent&)> listener) { listener_ = std::move(listener); }

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Only paused music resumes: after a stop it stays silent.
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    // The effect's id; 0 when the file is missing.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    void unloadEffect(const std::string& file);

    // For tests: no backend, no listener, nothing playing, volumes 1.
    void reset();

private:
    enum class MusicState { Stopped, Playing, Paused };

    std::string resolve(const std::string& file) const;
    void tell(AudioEvent::Kind kind, const std::string& file, unsigned id = 0);

    std::unique_ptr<AudioBackend> backend_;
    std::function<void(const AudioEvent&)> listener_;
    MusicState music_ = MusicState::Stopped;
    std::string musicFile_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    unsigned nextEffect_ = 1;
};

}  // namespace engine
