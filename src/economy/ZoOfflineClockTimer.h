#pragma once

#include <cstdint>

#include "engine/widgets/Label.h"

namespace crumb {

enum ClockId : int { ClockLives = 1, ClockQuickRevive = 2 };

/// A countdown on the wall clock, which sends events::kClockLooped with its id each time that its interval has run out.
/// Its start is kept in the store, so it catches up on the time for which its screen was covered or the app closed.
class ZoOfflineClockTimer : public Node {
public:
    ZoOfflineClockTimer(int intervalSeconds, int clockId, int maxLoopsPerTick, float fontSize);

    /// A new clock always starts from the current time, and stands still until StartClock.
    static Ref<ZoOfflineClockTimer> create(std::int64_t /*startTime*/, int intervalSeconds, int clockId,
                                           int maxLoopsPerTick, float fontSize) {
        return std::make_shared<ZoOfflineClockTimer>(intervalSeconds, clockId, maxLoopsPerTick, fontSize);
    }
    /// The level map's clock, which loops once for each life.
    static Ref<ZoOfflineClockTimer> CreateLivesClock();
    /// Stores the current time as the clock's start, for a later StartClock to resume from.
    static void StoreStartAsNow(ClockId clockId);

    /// With `resume` the stored start and interval hold, where there are any.
    void StartClock(bool resume);
    void StopClock(bool clearStored);
    /// Begins the interval again, without starting or stopping the clock.
    void ResetClock();
    bool IsClockTicking() const { return IsScheduled(&ZoOfflineClockTimer::ClockTick); }

    void ClockTick(float dt);
    void UpdateLabel();

private:
    void ShowTime(std::int64_t seconds);
    void Loop(std::int64_t elapsed);

    int m_clockId;
    std::int64_t m_lastEpochTime = 0;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    Label* m_timeLabel;
    int m_maxEpochTime;
    int m_maxLoops;
};

}  // namespace crumb
