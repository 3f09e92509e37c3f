// Sound through SDL2_mixer.
#include "SdlAudio.h"

#include <SDL2/SDL.h>

#include "engine/platform/Log.h"

namespace desktop {
namespace {

// Plays one music stream and a set of mixer channels through SDL2_mixer, keeping loaded sounds
// under their paths for later plays. start() opens the device and sets open_; while that is false,
// play and preload requests fail and the controls do nothing. Callers name an effect by id while
// the mixer knows channels, so playEffect() notes the id in channelEffect_ and channelOf() finds
// it again.
constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, rounded to nearest: 0.7 gives 89.6, plus 0.5 is 90.1, so
// 90.
int mixVolume(float volume) { return int(volume * MIX_MAX_VOLUME + 0.5f); }

// A sound loaded on first use and kept under its path; null (and logged) when it
// cannot be loaded, so that the next play tries again.
template <typename Sound, typename Load>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const std::string& path, Load load) {
    // A hit returns the same pointer as before; the map owns it until it is unloaded or the
    // destructor runs.
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    Sound* sound = load(path.c_str());
    if (!sound) {
        engine::log("audio: cannot load %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    return loaded[path] = sound;
}

}  // namespace

// Playback stops before the sounds are freed, and they are freed before the mixer that played them
// is closed.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, m] : musics_) Mix_FreeMusic(m);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::start() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("audio: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log("audio: %s", Mix_GetError());
        // Undoes the two steps that came before, so a later start() begins afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Sized by the number of channels the mixer really granted, which keeps channel numbers usable
    // as indexes.
    channelEffect_.assign(std::size_t(Mix_AllocateChannels(kChannels)), 0);
    open_ = true;
    return true;
}

Mix_Music* SdlAudio::music(const std::string& path) {
    return loadOnce(musics_, path, [](const char* file) { return Mix_LoadMUS(file); });
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    return loadOnce(chunks_, path, [](const char* file) { return Mix_LoadWAV(file); });
}

// The test of open_ comes first, so nothing is loaded without an open device.
bool SdlAudio::preloadMusic(const std::string& path) { return open_ && music(path); }

bool SdlAudio::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = open_ ? music(path) : nullptr;
    if (!m) return false;
    currentMusic_ = path;
    // For music the count is the number of plays, -1 meaning without end; for effects, in
    // playEffect(), it is the number of repeats, so one play is 0 there.
    return Mix_PlayMusic(m, loop ? -1 : 1) == 0;
}

void SdlAudio::stopMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    // The path is kept after a stop without release, so a later call with releaseData can still
    // free that music.
    if (releaseData && !currentMusic_.empty()) {
        if (auto it = musics_.find(currentMusic_); it != musics_.end()) {
            Mix_FreeMusic(it->second);
            musics_.erase(it);
        }
        currentMusic_.clear();
    }
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::rewindMusic() {
    if (open_) Mix_RewindMusic();
}

// The mixer counts paused music as playing, hence the second test.
bool SdlAudio::isMusicPlaying() { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

bool SdlAudio::preloadEffect(const std::string& path) { return open_ && chunk(path); }

bool SdlAudio::playEffect(unsigned id, const std::string& path, bool loop) {
    Mix_Chunk* c = open_ ? chunk(path) : nullptr;
    if (!c) return false;
    // Channel -1 asks for the first free one; when none is free the result is -1 and the effect is
    // not played.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || std::size_t(channel) >= channelEffect_.size()) return false;
    channelEffect_[std::size_t(channel)] = id;
    return true;
}

// Ids stay in the table after their sound has ended, so the channel must also still be playing. If
// two channels carry the same id, the lower one is found.
int SdlAudio::channelOf(unsigned id) const {
    for (std::size_t ch = 0; ch < channelEffect_.size(); ++ch)
        if (channelEffect_[ch] == id && Mix_Playing(int(ch))) return int(ch);
    return -1;
}

void SdlAudio::stopEffect(unsigned id) {
    if (int ch = open_ ? channelOf(id) : -1; ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::pauseEffect(unsigned id) {
    if (int ch = open_ ? channelOf(id) : -1; ch >= 0) Mix_Pause(ch);
}

void SdlAudio::resumeEffect(unsigned id) {
    if (int ch = open_ ? channelOf(id) : -1; ch >= 0) Mix_Resume(ch);
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    if (open_) Mix_Volume(-1, mixVolume(volume));
}

void SdlAudio::unloadEffect(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    // A channel must not go on reading samples that are about to be freed.
    for (int ch = 0; ch < int(channelEffect_.size()); ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

}  // namespace desktop
