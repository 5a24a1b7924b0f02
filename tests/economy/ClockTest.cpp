/*
 * Checks the lives clock, which counts down 25 minutes, announces a loop at the end of each
 * interval and keeps its start and interval in the store. A test puts values in the store, adds
 * the clock to the running scene, starts or resumes it and then lets time pass in play, in the
 * background or between two runs. The loops are read from the event log and the time left from the
 * label. The store has to be filled before the clock starts, and a restarted game needs a new
 * clock.
 */
#include <climits>

#include "economy/Inventory.h"
#include "economy/ZoOfflineClockTimer.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;

constexpr int kNow = 1'700'000'000;

class Clock : public GameTest {
protected:
    /// A run in which the lives clock finds this start and interval in the store.
    void StartWithStored(int start, int interval) {
        // The store is a file here, so that what the clock saved can be found again after a
        // restart.
        Start({.clock = kNow, .storePath = TemporaryPath("store")});
        Store().SetInt(keys::ClockStart(ClockLives), start);
        Store().SetInt(keys::ClockInterval(ClockLives), interval);
        AddClock();
    }
    void AddClock() {
        // The scene owns the clock and m_clock only points to it, so this must run again after a
        // restart, before m_clock is next used.
        m_clock = Stage().GetRunningScene()->AddChild(ZoOfflineClockTimer::CreateLivesClock());
        m_clock->SetPosition(VisibleArea().Center());
    }
    void Resume() {
        m_clock->StartClock(/*resume=*/true);
        // The frame lets the clock act on what it found, so loops that are owed have begun to
        // arrive when this returns.
        Game().Frames();
    }

    std::string Display() { return Game().AllOnScreen<Label>().at(0)->GetText(); }
    int Loops() { return Game().Count(events::kClockLooped); }
    static int StoredStart() { return Store().GetInt(keys::ClockStart(ClockLives)); }
    static int StoredInterval() { return Store().GetInt(keys::ClockInterval(ClockLives)); }

    ZoOfflineClockTimer* m_clock = nullptr;
};

TEST_F(Clock, CountsDownRestsOnZeroAndLoopsWithoutLosingTime) {
    StartWithStored(kNow - 900, 1000);
    EXPECT_EQ(Display(), "25:00");
    // Without resume the stored 900 of 1000 seconds are ignored: the clock starts now, with a full
    // 1500.
    m_clock->StartClock(/*resume=*/false);
    Game().Seconds(1);
    EXPECT_EQ(Display(), "24:59");
    EXPECT_EQ(StoredStart(), kNow);
    EXPECT_EQ(StoredInterval(), 1500);

    // With the second already played this makes exactly 1500, where the clock rests on zero. The
    // loop comes only with the next second, which already counts toward the new interval: 24:59.
    Game().Minimise(1499);
    EXPECT_EQ(Display(), "00:00");
    EXPECT_EQ(Loops(), 0);

    Game().Seconds(1);
    EXPECT_THAT(Game().Payloads(events::kClockLooped), ElementsAre("1"));
    EXPECT_EQ(Display(), "24:59");
}

TEST_F(Clock, CatchesUpOnTheTimeForWhichTheAppWasClosed) {
    StartWithStored(0, 0);
    Resume();
    Game().Seconds(1);
    // 1 + 3099 seconds are two intervals of 1500 and 100 over. The stored start moves on by 3000,
    // and the 100 leave 1400 seconds, or 23:20.
    Game().Restart(/*secondsLater=*/3099);
    AddClock();

    Resume();
    EXPECT_EQ(Loops(), 2);
    EXPECT_EQ(Display(), "25:00");
    Game().Frames();
    EXPECT_EQ(Display(), "23:20");
    EXPECT_EQ(StoredStart(), kNow + 3000);
}

TEST_F(Clock, LoopsThatWereCountedAreNotCountedAgainInTheNextRun) {
    StartWithStored(kNow - 1560, 1500);
    Resume();
    Game().Restart();
    AddClock();
    Resume();
    // The event count runs on through the restart, so a loop announced again would make it 2. The
    // other 60 of the 1560 seconds leave 24:00.
    EXPECT_EQ(Loops(), 1);
    EXPECT_EQ(Display(), "24:00");
}

TEST_F(Clock, OwedLoopsComeFiveToAFrameUntilAListenerStopsTheClock) {
    StartWithStored(kNow - 100 * 1500, 1500);
    m_clock->Listen(events::kClockLooped, [this](const std::string&) {
        if (Loops() == 7) {
            m_clock->StopClock(/*clearStored=*/true);
        }
    });
    Resume();
    EXPECT_EQ(Loops(), 5);

    Game().Seconds(2);
    // The listener stops the clock at the seventh loop, but the five of that frame are still all
    // announced, which makes 10 and not 100.
    EXPECT_EQ(Loops(), 10);
    EXPECT_FALSE(m_clock->IsClockTicking());
    EXPECT_EQ(StoredStart(), 0);
    EXPECT_EQ(StoredInterval(), 0);
    EXPECT_EQ(Display(), "25:00");
}

TEST_F(Clock, ADeviceClockThatWasSetBackIsWaitedOut) {
    StartWithStored(kNow + 2225, 1500);
    Resume();
    // 2225 seconds until the stored start and 1500 of interval are 3725, shown with an hour in
    // front.
    EXPECT_EQ(Display(), "1:02:05");
    EXPECT_EQ(Loops(), 0);
}

TEST_F(Clock, NoStoredValueOverflowsOrStallsIt) {
    for (const int start : {INT_MIN, -1, 1, kNow, INT_MAX}) {
        for (const int interval : {INT_MIN, 0, 1, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", interval " << interval);
            StartWithStored(start, interval);
            Resume();
            // One second more than a full interval. Even a start at INT_MAX, some 447 million
            // seconds ahead, must not be waited out like the small setback above.
            Game().Minimise(1501);
            EXPECT_GT(Loops(), 0);
        }
    }
}

TEST_F(Clock, KeepsCountingWhenTheTimeOutgrowsItsStoredForm) {
    Start({.clock = INT_MAX - 10});
    AddClock();
    Resume();
    // Passes INT_MAX after 10 seconds. Of the 1600, one loop takes 1500 and the other 100 leave
    // 23:20.
    Game().Minimise(1600);
    Game().Frames();
    EXPECT_EQ(Loops(), 1);
    EXPECT_EQ(Display(), "23:20");
}

using Lives = GameTest;

TEST_F(Lives, StayBetweenNoneAndFive) {
    Start();
    inventory::TakeLife();
    EXPECT_EQ(Store().GetInt(keys::kLives), 0);
    // Two more than fit, to show that the surplus is dropped.
    for (int i = 0; i < 7; ++i) {
        inventory::GiveLife();
    }
    EXPECT_EQ(Store().GetInt(keys::kLives), 5);
}

}  // namespace
}  // namespace crumb
