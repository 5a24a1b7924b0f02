/*
 * Plays music and effects through the host's audio. Construction draws a playlist in random order
 * and then preloads it along with the fixed effects and songs. One id stands for the current
 * music, and stopping music or changing its volume acts on that id. Effects are started without
 * keeping theirs, so they can be stopped, paused or resumed only together with everything else.
 */
#include "foundation/AudioManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"

namespace crumb {
namespace {

constexpr std::array kPreloadedEffects{
    "bubble.mp3",      "bubbleMoveUp.mp3", "bubbleX.mp3",       "fire.mp3",          "food.mp3",     "food2.mp3",
    "foodSetDown.mp3", "monster_bite.mp3", "monster_bite2.mp3", "monster_bite3.mp3", "powerUp.mp3",  "toastBurnt.mp3",
    "Conveir.mp3",     "PausedSound.mp3",  "chicken.mp3",       "coinsSound.mp3",    "iceBreak.mp3", "ShiftColor.mp3",
};
constexpr std::array kSongs{"GameOverSong", "WinFanFare", "WinSongLoop", "Intro_Music", "Level_Select_Song", "ZoSong"};

std::string SongFile(const std::string& name) {
    return name + ".ogg";
}

float Gain(int volume) {
    // Volumes outside 0 to 100 are clamped: 50 gives 0.5 and 150 gives 1.
    return static_cast<float>(std::clamp(volume, 0, 100)) / 100;
}

}  // namespace

std::unique_ptr<AudioManager> AudioManager::s_pDataModel;

AudioManager* AudioManager::GetInstance() {
    return InstanceForThisRun(s_pDataModel, std::make_unique<AudioManager>);
}

AudioManager::AudioManager() : m_audio(Engine::Get().GetHost().audio) {
    // The playlist has to be drawn first, because Preload reads its file names.
    ShufflePlaylist();
    Preload();
}

void AudioManager::ShufflePlaylist() {
    // Numbers run from 0 to one less than the playlist's length, so there are as many songs to
    // draw as places to fill.
    const auto drawSong = [this] { return SongFile("song" + std::to_string(std::rand() % m_playlist.size())); };
    std::ranges::generate(m_playlist, drawSong);
    for (auto song = m_playlist.begin(); song != m_playlist.end(); ++song) {
        // The search covers only the entries before this one and returns `song` when none matches.
        // After draws of 2, 2 and 0, the second is drawn again until it differs from the first. In
        // the end each song stands in the list once.
        while (std::find(m_playlist.begin(), song, *song) != song) {
            *song = drawSong();
        }
    }
}

void AudioManager::Preload() const {
    const Assets& assets = Engine::Get().GetAssets();
    for (const std::string& file : m_playlist) {
        m_audio.Preload(assets.FullPath(file));
    }
    for (const char* file : kPreloadedEffects) {
        m_audio.Preload(assets.FullPath(file));
    }
    for (const char* name : kSongs) {
        m_audio.Preload(assets.FullPath(SongFile(name)));
    }
}

int AudioManager::Play(const std::string& file, bool loop, int volume) const {
    return m_audio.Play(Engine::Get().GetAssets().FullPath(file), loop, Gain(volume));
}

void AudioManager::PlayThisSong(const std::string& name, bool loop) {
    // Only the previous music stops here, so effects play on; PlaySameSong silences them too.
    StopAllMusic();
    m_musicId = Play(SongFile(name), loop, m_musicVolume);
}

void AudioManager::PlayNextSong() {
    // Moves on before playing, and goes from the last entry back to the first.
    m_currentSong = (m_currentSong + 1) % static_cast<int>(m_playlist.size());
    PlaySameSong();
}

void AudioManager::PlaySameSong() {
    StopAllAudio();
    m_musicId = Play(m_playlist.at(m_currentSong), /*loop=*/true, m_musicVolume);
}

void AudioManager::StopAllMusic() const {
    m_audio.Stop(m_musicId);
}

void AudioManager::StopAllAudio() const {
    m_audio.StopAll();
}

void AudioManager::PauseAllAudio() const {
    m_audio.PauseAll();
}

void AudioManager::ResumeAllAudio() const {
    m_audio.ResumeAll();
}

void AudioManager::PlaySoundEffect(const std::string& file, std::string_view /*feedbackKind*/) const {
    Play(file, /*loop=*/false, m_soundVolume);
}

void AudioManager::SetVolume(int music, int sound) {
    m_musicVolume = music;
    m_soundVolume = sound;
    // The new sound volume applies to effects started from now on, while the current music changes
    // at once.
    m_audio.SetVolume(m_musicId, Gain(music));
}

}  // namespace crumb
