#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <thread>

#include "economy/Inventory.h"
#include "economy/StoreOffers.h"
#include "front/MapZones.h"
#include "monkey/Chance.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

constexpr int kKills = 200;
constexpr int kLevelsWon = 20;
/// Enough for every purchase, and room below the most coins for every win.
constexpr int kCoinsAtFirst = 90'000;
constexpr int kCoinsForAWin = 8;
constexpr int kCoinsForAStarter = 50;
/// Each deed begins after a rest that refills the lives.
constexpr std::int64_t kSecondsBetweenDeeds = 100'000;
/// Longer than a deed and the rest before the next: the next child begins after all that this one can have stored.
constexpr std::int64_t kSecondsAfterTheLastDeed = 1'000'000;
/// Now and then a child is left alone for this many deeds at most, however fast or slow the machine.
constexpr int kMostDeedsWaitedFor = 20;

/// Kills a process that buys, wins and loses without pause, and goes over its books.
class LongKill : public PlayerTest {
protected:
    static int CountWins() {
        int level = kLevelsWon;
        while (level < kLevelCount && Store().GetInt(keys::LevelPercentage(level + 1)) > 0) {
            ++level;
        }
        return level - kLevelsWon;
    }

    /// Never returns. It writes its clock to the pipe before each deed.
    [[noreturn]] static void PlayUntilKilled(HarnessOptions options, unsigned seed, int pipe) try {
        Harness game(std::move(options));
        Player me(game);
        for (monkey::Chance chance(seed);;) {
            me.GoToMap();
            game.Minimise(kSecondsBetweenDeeds);
            game.Seconds(1);
            const int level = std::min(kLevelsWon + CountWins() + 1, kLevelCount);
            me.ScrollTo(level);
            const std::int64_t clock = game.GetHost().device.clock;
            std::ignore = write(pipe, &clock, sizeof clock);
            if (chance.OneIn(2)) {
                me.TapLevel(level);
                SendEvent(events::kClickPowerupEmpty, 1);
                game.TapText("x 3");
                game.Stroke(Key::Back);
                continue;
            }
            const bool wins = chance.OneIn(4);
            me.StartLevel(level, {.board = wins ? EasyBoard() : HopelessBoard()});
            me.Drop(ColorRed, ColorRed, wins ? 3 : 7);
            if (!wins) {
                me.WaitUntil([&] { return me.Sees("GameOutOfMovesText"); }, "the offer of a revive");
                game.Stroke(Key::Back);
            }
            me.Press(wins ? "GameContinueText" : "GameBackText");
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(1);
    }

    /// The clock that the child wrote before a deed; nothing once it has died.
    static std::optional<std::int64_t> ReadClock(int pipe) {
        std::int64_t clock = 0;
        return read(pipe, &clock, sizeof clock) == sizeof clock ? std::optional(clock) : std::nullopt;
    }

    /// Either during the launch, or some time after the first deed or a later one has begun. However many deeds the
    /// child gets done, `lastDeed` ends as the clock at the start of its last one.
    void RunAndKill(const HarnessOptions& options, unsigned seed, std::int64_t& lastDeed) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayUntilKilled(options, seed, ends[1]);
        }
        close(ends[1]);
        const int deeds = m_chance.OneIn(10) ? 0 : (m_chance.OneIn(9) ? m_chance.Between(2, kMostDeedsWaitedFor) : 1);
        for (int deed = 0; deed < deeds; ++deed) {
            lastDeed = ReadClock(ends[0]).value_or(lastDeed);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(m_chance.Between(0, 80'000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (const std::optional<std::int64_t> clock = ReadClock(ends[0])) {
            lastDeed = *clock;
        }
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    }

private:
    monkey::Chance m_chance{1};
};

TEST_F(LongKill, TheStoreOpensAndNothingIsHalfBoughtOrHalfWon) {
    Start(Kept(OnPhone(SavedGame{.levelsWon = kLevelsWon, .coins = kCoinsAtFirst})));
    Stop();
    HarnessOptions options = Kept(OnPhone());
    options.ads = false;

    int starters = 0;
    int wins = 0;
    std::int64_t lastDeed = options.clock;
    for (int round = 0; round < kKills && !HasFailure(); ++round) {
        // A stored start of the lives clock that lay ahead of the next child would keep its lives from coming back.
        options.clock = std::max(options.clock, lastDeed) + kSecondsAfterTheLastDeed;
        RunAndKill(options, round, lastDeed);

        Start(Kept({}));
        EXPECT_GE(Store().GetInt(keys::PowerUpStock(1)), starters);
        EXPECT_GE(CountWins(), wins);
        starters = Store().GetInt(keys::PowerUpStock(1));
        wins = CountWins();
        EXPECT_EQ(inventory::Coins(), kCoinsAtFirst + kCoinsForAWin * wins - kCoinsForAStarter * starters);
        Stop();
    }
    EXPECT_GT(starters, 0);
    EXPECT_GT(wins, 0);
    RecordProperty("starters", starters);
    RecordProperty("wins", wins);
}

}  // namespace
}  // namespace crumb
