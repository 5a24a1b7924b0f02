/*
 * Plays effects on the mixer's channels and music on its single stream, and hands out an id for
 * each sound started. Play loads the file through a cache, starts it, and records the id in the
 * voice of its channel; SetVolume and Stop go back from id to channel through ChannelOf. Pausing
 * by the game and suspension by the host are stored apart, and ApplyPauses brings the mixer in
 * line with both. Without an open device nothing is loaded or started.
 */
#include "host/desktop/MixerAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace crumb {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

/// The sound libraries write a screenful about every device that they try in vain.
class MutedErrorOutput {
public:
    // Redirects the file descriptor itself, because C libraries do not write through std::cerr. It
    // affects the whole process, so keep the object's life short.
    MutedErrorOutput() : m_saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorOutput() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    MutedErrorOutput(const MutedErrorOutput&) = delete;
    MutedErrorOutput& operator=(const MutedErrorOutput&) = delete;

private:
    int m_saved;
};

bool IsMusic(const std::string& path) {
    return path.ends_with(".ogg");
}

int MixerVolume(float volume) {
    // The clamp also keeps negative values away from the mixer, which takes -1 as a question about
    // the volume and changes nothing. 0.5 becomes 64 of 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// A file that cannot be loaded is reported once, and stays in the cache as null.
template <class Cache, class Load, class Free>
auto* LoadOnce(Cache& cache, const std::string& path, Device& device, Load load, Free release) {
    const auto [entry, isNew] = cache.try_emplace(path, nullptr, release);
    if (isNew) {
        entry->second.reset(load(path.c_str()));
        if (!entry->second) {
            device.Log(LogLevel::Error, "missing or broken sound: " + path);
        }
    }
    return entry->second.get();
}

}  // namespace

MixerAudio::MixerAudio(Device& device) : m_device(device) {
    m_isOpen = OpenDevice();
    if (m_isOpen) {
        Mix_AllocateChannels(kEffectChannels);
    }
}

// Sounds are halted and freed before the mixer closes. SDL's audio part ends last, when
// m_subsystem is destroyed after this body.
MixerAudio::~MixerAudio() {
    StopAll();
    m_effects.clear();
    m_music.clear();
    if (m_isOpen) {
        Mix_CloseAudio();
    }
    Mix_Quit();
}

bool MixerAudio::OpenDevice() {
    const MutedErrorOutput muted;
    return m_subsystem.emplace(SDL_INIT_AUDIO).IsRunning() &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerBuffer) == 0;
}

Mix_Chunk* MixerAudio::GetEffect(const std::string& path) {
    return LoadOnce(m_effects, path, m_device, Mix_LoadWAV, Mix_FreeChunk);
}

Mix_Music* MixerAudio::GetMusic(const std::string& path) {
    return LoadOnce(m_music, path, m_device, Mix_LoadMUS, Mix_FreeMusic);
}

void MixerAudio::Preload(const std::string& path) {
    // Music is left out and gets loaded by its first Play.
    if (m_isOpen && !IsMusic(path)) {
        m_toPreload.push_back(path);
    }
}

void MixerAudio::PreloadNext() {
    if (!m_toPreload.empty()) {
        // Takes the path noted last. One noted twice costs nothing the second time, as the cache
        // already has it.
        GetEffect(m_toPreload.back());
        m_toPreload.pop_back();
    }
}

int MixerAudio::Play(const std::string& path, bool loop, float volume) {
    if (!m_isOpen) {
        return kNoSound;
    }
    const std::optional<int> channel = IsMusic(path) ? StartMusic(path, loop, volume) : StartEffect(path, loop, volume);
    if (!channel) {
        return kNoSound;
    }
    // Overwriting the voice retires the id that used this channel before, so a late Stop for the
    // old sound cannot cut off the new one.
    m_voices.at(*channel) = {.id = ++m_lastId};
    // A sound started while suspended has to be held at once.
    ApplyPauses();
    return m_lastId;
}

std::optional<int> MixerAudio::StartEffect(const std::string& path, bool loop, float volume) {
    Mix_Chunk* effect = GetEffect(path);
    // Negative when every channel is busy: the new effect is then dropped and no running one is
    // cut off.
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (!effect || channel < 0) {
        return std::nullopt;
    }
    Mix_Volume(channel, MixerVolume(volume));
    // The mixer counts extra repeats for effects, so once is 0, but whole plays for music, where
    // once is 1.
    Mix_PlayChannel(channel, effect, loop ? kForever : 0);
    return channel;
}

std::optional<int> MixerAudio::StartMusic(const std::string& path, bool loop, float volume) {
    Mix_Music* music = GetMusic(path);
    if (!music) {
        return std::nullopt;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music, loop ? kForever : 1);
    return kMusicChannel;
}

std::optional<int> MixerAudio::ChannelOf(int id) const {
    const auto voice = std::ranges::find(m_voices, id, &Voice::id);
    // Voices that have not been used yet hold kNoSound, so searching for it would find an idle
    // channel.
    if (id == kNoSound || voice == m_voices.end()) {
        return std::nullopt;
    }
    return static_cast<int>(voice - m_voices.begin());
}

void MixerAudio::SetVolume(int id, float volume) {
    if (const std::optional<int> channel = ChannelOf(id); channel == kMusicChannel) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else if (channel) {
        Mix_Volume(*channel, MixerVolume(volume));
    }
}

void MixerAudio::Stop(int id) {
    if (const std::optional<int> channel = ChannelOf(id); channel == kMusicChannel) {
        Mix_HaltMusic();
    } else if (channel) {
        Mix_HaltChannel(*channel);
    }
}

void MixerAudio::StopAll() {
    for (const Voice& voice : m_voices) {
        Stop(voice.id);
    }
}

void MixerAudio::SetAllPaused(bool paused) {
    for (Voice& voice : m_voices) {
        // Marks the present voices only; a sound started later begins with a fresh, unpaused
        // voice.
        voice.paused = paused;
    }
    ApplyPauses();
}

void MixerAudio::SetSuspended(bool suspended) {
    m_suspended = suspended;
    ApplyPauses();
}

void MixerAudio::ApplyPauses() const {
    if (!m_isOpen) {
        return;
    }
    // Either reason is enough to hold a channel. If the game pauses, and the window is then
    // minimised and restored, m_suspended is false again but the voice's own flag still holds it.
    const auto isHeld = [this](int channel) { return m_suspended || m_voices.at(channel).paused; };
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        (isHeld(channel) ? Mix_Pause : Mix_Resume)(channel);
    }
    (isHeld(kMusicChannel) ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace crumb
