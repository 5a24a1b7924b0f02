#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Audio.h"

namespace crumb {

/// Plays all music and effects. Volumes run from 0 to 100; the screens store them.
class AudioManager {
public:
    AudioManager();

    static AudioManager* GetInstance();

    /// Replaces the music; `name` has no extension. Effects keep playing.
    void PlayThisSong(const std::string& name, bool loop);
    /// These two loop a song of the level playlist, and cut every effect.
    void PlayNextSong();
    void PlaySameSong();
    void StopAllMusic() const;
    void StopAllAudio() const;
    void PauseAllAudio() const;
    void ResumeAllAudio() const;

    void PlaySoundEffect(const std::string& file, std::string_view feedbackKind = {}) const;
    /// The haptic hook: "light", "cancel", "success", "failure" or "select". No platform fills it yet.
    static void FeedbackAction(std::string_view /*kind*/) {}

    void SetVolume(int music, int sound);
    int GetMusicVolume() const { return m_musicVolume; }
    int GetSoundVolume() const { return m_soundVolume; }

private:
    void ShufflePlaylist();
    void Preload() const;
    int Play(const std::string& file, bool loop, int volume) const;

    static std::unique_ptr<AudioManager> s_pDataModel;

    Audio& m_audio;
    std::array<std::string, 3> m_playlist;
    int m_currentSong = 0;
    int m_musicVolume = 0;
    int m_soundVolume = 0;
    int m_musicId = Audio::kNoSound;
};

}  // namespace crumb
