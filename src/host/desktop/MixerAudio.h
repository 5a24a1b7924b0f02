#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "host/common/SdlSubsystem.h"

namespace crumb {

/// Plays through SDL_mixer. Without a sound device every Play fails.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(Device& device);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Preload(const std::string& path) override;
    int Play(const std::string& path, bool loop, float volume) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;
    void StopAll() override;
    void PauseAll() override { SetAllPaused(true); }
    void ResumeAll() override { SetAllPaused(false); }

    /// Decodes one of the effects that Preload has noted. All at once, they would hold up the first picture.
    void PreloadNext();
    bool HasSoundDevice() const { return m_isOpen; }
    /// Holds everything still in the background. What the game itself has paused stays paused afterwards.
    void SetSuspended(bool suspended);

private:
    static constexpr int kEffectChannels = 32;
    /// The mixer's one stream of music, counted as the channel after those of the effects.
    static constexpr int kMusicChannel = kEffectChannels;

    struct Voice {
        int id = kNoSound;
        bool paused = false;
    };

    bool OpenDevice();
    Mix_Chunk* GetEffect(const std::string& path);
    Mix_Music* GetMusic(const std::string& path);
    std::optional<int> StartEffect(const std::string& path, bool loop, float volume);
    std::optional<int> StartMusic(const std::string& path, bool loop, float volume);
    std::optional<int> ChannelOf(int id) const;
    void SetAllPaused(bool paused);
    void ApplyPauses() const;

    Device& m_device;
    std::optional<SdlSubsystem> m_subsystem;
    bool m_isOpen = false;
    bool m_suspended = false;
    int m_lastId = 0;
    std::vector<std::string> m_toPreload;
    std::array<Voice, kEffectChannels + 1> m_voices{};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> m_effects;
    std::map<std::string, std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>> m_music;
};

}  // namespace crumb
