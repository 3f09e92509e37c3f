// The audio facade: keeps the music's state and the volumes, resolves names and
// passes what is left to the backend, when there is one.
#include "engine/platform/Audio.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Missing.h"

namespace engine {

Audio* Audio::get() {
    static Audio audio;
    return &audio;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend is destroyed before the new one starts, so the two never hold the device at
    // the same time.
    backend_.reset();
    if (!backend) return;
    if (!backend->start()) {
        log("audio: no sound device; the game runs silent");
        return;
    }
    backend_ = std::move(backend);
    // Volumes set while there was no backend live only in these fields, so a newly started one
    // must be given them here.
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

std::string Audio::resolve(const std::string& file) const {
    std::string path = FileUtils::get()->fullPathForFilename(file);
    // The miss is reported here, so callers only test for an empty path and return.
    if (path.empty()) reportMissingAsset(file);
    return path;
}

void Audio::tell(AudioEvent::Kind kind, const std::string& file, unsigned id) {
    if (listener_) listener_(AudioEvent{kind, file, id});
}

void Audio::preloadBackgroundMusic(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty() && backend_) backend_->preloadMusic(path);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file);
    // A missing file leaves the current track and its state as they were, and the listener hears
    // nothing.
    if (path.empty()) return;
    if (backend_ && !backend_->playMusic(path, loop)) log("audio: cannot play %s", file.c_str());
    // The state turns to Playing even with no backend or after a refusal, so pausing, resuming and
    // the listener work the same in a silent game.
    music_ = MusicState::Playing;
    musicFile_ = file;
    tell(AudioEvent::Kind::Music, file);
}

void Audio::stopBackgroundMusic(bool releaseData) {
    if (backend_) backend_->stopMusic(releaseData);
    // Read before the state is overwritten: stopping playing or paused music is told once, and a
    // second stop is not told. The state changes first, so a listener that asks already finds the
    // music stopped.
    bool wasOn = music_ != MusicState::Stopped;
    music_ = MusicState::Stopped;
    if (wasOn) tell(AudioEvent::Kind::MusicStopped, "");
}

void Audio::pauseBackgroundMusic() {
    if (music_ != MusicState::Playing) return;
    if (backend_) backend_->pauseMusic();
    music_ = MusicState::Paused;
}

void Audio::resumeBackgroundMusic() {
    if (music_ != MusicState::Paused) return;
    if (backend_) backend_->resumeMusic();
    music_ = MusicState::Playing;
}

bool Audio::isBackgroundMusicPlaying() const {
    if (music_ != MusicState::Playing) return false;
    // Without a backend nobody can tell when a track ends, so it counts as playing until it is
    // paused or stopped.
    return !backend_ || backend_->isMusicPlaying();
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) backend_->setMusicVolume(musicVolume_);
}

void Audio::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty() && backend_) backend_->preloadEffect(path);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    std::string path = resolve(file);
    if (path.empty()) return 0;
    unsigned id = nextEffect_++;
    // Zero means that no effect was started, so when the counter wraps past the largest unsigned
    // value it goes on from 1.
    if (nextEffect_ == 0) nextEffect_ = 1;
    if (backend_) backend_->playEffect(id, path, loop);
    tell(AudioEvent::Kind::Effect, file, id);
    return id;
}

void Audio::stopEffect(unsigned id) {
    // The id of a play that failed is 0, so callers can pass it back unchecked.
    if (!id) return;
    if (backend_) backend_->stopEffect(id);
    tell(AudioEvent::Kind::EffectStopped, "", id);
}

void Audio::pauseEffect(unsigned id) {
    if (backend_ && id) backend_->pauseEffect(id);
}

void Audio::resumeEffect(unsigned id) {
    if (backend_ && id) backend_->resumeEffect(id);
}

void Audio::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (backend_) backend_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
    if (backend_) backend_->resumeAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void Audio::unloadEffect(const std::string& file) {
    // Looked up directly and not through resolve, so unloading a file that does not exist is not
    // reported as missing.
    std::string path = FileUtils::get()->fullPathForFilename(file);
    if (!path.empty() && backend_) backend_->unloadEffect(path);
}

void Audio::reset() {
    backend_.reset();
    // The listener goes without hearing a stop, even if music was playing.
    listener_ = nullptr;
    music_ = MusicState::Stopped;
    musicFile_.clear();
    musicVolume_ = effectsVolume_ = 1;
    nextEffect_ = 1;
}

}  // namespace engine
