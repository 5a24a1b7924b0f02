#include "economy/ZoOfflineClockTimer.h"

#include <algorithm>

#include "economy/Inventory.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

constexpr int kSecondsPerLife = 25 * kMinute;
constexpr int kSecondsPerLifeInDebug = 5;

/// A device clock that was set back is waited out. But a stored start or interval that asks for a longer wait than this
/// can only be damaged, and would stop the clock for good: it counts as not stored.
constexpr int kLongestStoredWait = 7 * 24 * kHour;

void StoreStart(int clockId, std::int64_t time) {
    Store().SetInt64(keys::ClockStart(clockId), time);
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + ZoUtils::to_string(value);
}

}  // namespace

ZoOfflineClockTimer::ZoOfflineClockTimer(int intervalSeconds, int clockId, int maxLoopsPerTick, float fontSize)
    : m_clockId(clockId),
      m_timeLabel(AddChild(MakeLabel("00:00:00", fontSize, /*outline=*/2), /*z=*/18)),
      m_maxEpochTime(intervalSeconds),
      m_maxLoops(maxLoopsPerTick) {
    m_timeLabel->SetAlignment(Label::Alignment::Left);
    ResetClock();
}

Ref<ZoOfflineClockTimer> ZoOfflineClockTimer::CreateLivesClock() {
    return create(ThisDevice().Now(), ZoUtils::IsDebug() ? kSecondsPerLifeInDebug : kSecondsPerLife, ClockLives,
                  /*maxLoopsPerTick=*/inventory::kMaxLives, ZoUtils::GetDesignFontSize());
}

void ZoOfflineClockTimer::StoreStartAsNow(ClockId clockId) {
    StoreStart(clockId, ThisDevice().Now());
}

void ZoOfflineClockTimer::StartClock(bool resume) {
    const std::int64_t now = ThisDevice().Now();
    const std::int64_t storedStart = Store().GetInt64(keys::ClockStart(m_clockId));
    m_lastEpochTime = resume && storedStart > 0 && storedStart - now <= kLongestStoredWait ? storedStart : now;

    const int storedInterval = Store().GetInt(keys::ClockInterval(m_clockId));
    if (resume && storedInterval > 0 && storedInterval <= kLongestStoredWait) {
        m_maxEpochTime = storedInterval;
    } else {
        Store().SetInt(keys::ClockInterval(m_clockId), m_maxEpochTime);
    }
    Schedule(&ZoOfflineClockTimer::ClockTick);
}

void ZoOfflineClockTimer::StopClock(bool clearStored) {
    Unschedule(&ZoOfflineClockTimer::ClockTick);
    if (clearStored) {
        Store().SetInt(keys::ClockStart(m_clockId), 0);
        Store().SetInt(keys::ClockInterval(m_clockId), 0);
    }
    ResetClock();
}

void ZoOfflineClockTimer::ResetClock() {
    m_lastEpochTime = ThisDevice().Now();
    ShowTime(m_maxEpochTime);
}

void ZoOfflineClockTimer::ClockTick(float /*dt*/) {
    // The level map asks for a tick to catch up after play; a stopped clock has nothing to catch up on, and would
    // count from whenever it was stopped.
    if (!IsClockTicking()) {
        return;
    }
    const std::int64_t elapsed = ThisDevice().Now() - m_lastEpochTime;
    if (elapsed > m_maxEpochTime) {
        Loop(elapsed);
        return;
    }
    const int secondsShown = m_seconds;
    ShowTime(m_maxEpochTime - elapsed);
    if (m_seconds != secondsShown) {
        StoreStart(m_clockId, m_lastEpochTime);
    }
}

void ZoOfflineClockTimer::Loop(std::int64_t elapsed) {
    // A listener may stop the clock, which moves its start.
    const std::int64_t start = m_lastEpochTime;
    const std::int64_t loops = m_maxEpochTime > 0 ? std::min<std::int64_t>(elapsed / m_maxEpochTime, m_maxLoops) : 0;
    for (std::int64_t i = 0; i < loops; ++i) {
        SendEvent(events::kClockLooped, m_clockId);
    }
    ShowTime(m_maxEpochTime);

    // From the exact end of the last interval, so that no time is lost or gained.
    m_lastEpochTime = start + loops * m_maxEpochTime;
    // Saved together with what the loops have paid, or the next run would pay them again.
    if (IsClockTicking()) {
        StoreStart(m_clockId, m_lastEpochTime);
    }
}

void ZoOfflineClockTimer::ShowTime(std::int64_t seconds) {
    m_hours = static_cast<int>(seconds / kHour);
    m_minutes = static_cast<int>(seconds % kHour / kMinute);
    m_seconds = static_cast<int>(seconds % kMinute);
    UpdateLabel();
}

void ZoOfflineClockTimer::UpdateLabel() {
    const std::string hours = m_hours > 0 ? ZoUtils::to_string(m_hours) + ":" : "";
    m_timeLabel->SetText(hours + TwoDigits(m_minutes) + ":" + TwoDigits(m_seconds));
}

}  // namespace crumb
