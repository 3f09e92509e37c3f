// The desktop's sound device: one music stream and mixer channels for the
// effects. Without a device start() fails and the game runs silent.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace desktop {

class SdlAudio : public engine::AudioBackend {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool start() override;

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& path) override;
    bool playEffect(unsigned id, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void unloadEffect(const std::string& path) override;

private:
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    // The channel that still plays effect id, or -1.
    int channelOf(unsigned id) const;

    bool open_ = false;
    std::map<std::string, Mix_Music*> musics_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::string currentMusic_;
    // Which effect each channel was last given; a finished one is simply
    // overwritten by the next effect on that channel.
    std::vector<unsigned> channelEffect_;
};

}  // namespace desktop
