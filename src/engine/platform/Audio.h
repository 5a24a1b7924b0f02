#pragma once

#include <string>

namespace crumb {

/// An .ogg file is music, which streams; anything else is an effect, and effects overlap. Volumes run from 0 to 1.
class Audio {
public:
    /// What a failed Play returns. Like the id of a sound that has ended, it is ignored by the other calls.
    static constexpr int kNoSound = -1;

    virtual ~Audio() = default;

    virtual void Preload(const std::string& path) = 0;
    virtual int Play(const std::string& path, bool loop, float volume) = 0;
    virtual void SetVolume(int id, float volume) = 0;
    virtual void Stop(int id) = 0;
    virtual void StopAll() = 0;
    /// Pauses what is playing now; a sound started afterwards plays.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

}  // namespace crumb
