/*
 * Follows the count of lives and the refill clock through losses, retries, restarts and jumps of
 * time. Each test launches a saved game, plays or closes a level, moves the clock by a chosen
 * number of seconds and reads the result from the heart on the map or from the store. The
 * intervals are chosen to fall just short of a refill, exactly on it or far beyond it.
 */
#include "economy/ZoOfflineClockTimer.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

// 1500 seconds are the 25:00 that a full clock shows.
constexpr int kSecondsPerLife = 1500;

class Lives : public PlayerTest {
protected:
    void Launch(const SavedGame& saved) {
        HarnessOptions options = Kept(OnPhone(saved));
        options.ads = false;
        Start(options);
    }
    static int Count() { return Store().GetInt(keys::kLives); }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        std::ranges::transform(Game().AllOnScreen<Label>(), std::back_inserter(texts), &Label::GetText);
        return texts;
    }
    // Picks the label whose centre lies on the heart's centre. The heart must be on screen; if no
    // label sits on it, the empty result fails the caller's comparison.
    std::string CountOnHeart() {
        const Rect heart = Game().FindPicture("heart.png")->GetScreenBox();
        for (const Label* label : Game().AllOnScreen<Label>()) {
            if (glm::distance(label->GetScreenBox().Center(), heart.Center()) < 0.01f) {
                return label->GetText();
            }
        }
        return "";
    }
    void LoseAndDeclineTheRevive() {
        Me().Drop(ColorGreen, ColorYellow, 5);
        Me().WaitUntil([this] { return Me().Sees("GameOutOfMovesText"); }, "the offer of a revive");
        Game().TapPicture("XButtonNormal.png");
    }
};

TEST_F(Lives, LostOnesComeBackByTheClockAlsoWhileTheAppIsClosed) {
    Launch({.levelsWon = 3});
    Me().StartLevel(4, {.board = HopelessBoard()});
    LoseAndDeclineTheRevive();
    // The retry is left in play, which costs a second life: 5 - 1 - 1 = 3.
    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    Type({Key::Back});
    Me().Press("GameExitButtonText");
    Me().GoToMap();
    EXPECT_EQ(CountOnHeart(), "3");

    // 1600 seconds bring one life and leave 100 on the clock, so the 1400 seconds below complete
    // the next one.
    Game().Restart(kSecondsPerLife + 100);
    Me().GoToMap();
    EXPECT_EQ(CountOnHeart(), "4");
    Game().Minimise(kSecondsPerLife - 100);
    Game().Frames(2);
    EXPECT_EQ(CountOnHeart(), "5");

    // Time for ten lives still stops at five, and the clock is back at its whole interval.
    Game().Restart(std::int64_t{10} * kSecondsPerLife);
    Me().GoToMap();
    EXPECT_EQ(Count(), 5);
    EXPECT_TRUE(Game().FindText("25:00"));
}

TEST_F(Lives, ClosingTheAppInALevelCostsOneWhoseRefillBeganWithThatLevel) {
    Launch({.levelsWon = 3});
    Me().StartLevel(4, {.board = EasyBoard()});
    Game().Restart(kSecondsPerLife - 60);
    Me().GoToMap();
    EXPECT_EQ(CountOnHeart(), "4");

    Me().GoToMenu();
    Me().GoToMap();
    EXPECT_EQ(Count(), 4) << "it is charged once";
    // 1440 seconds have passed since the level began, so these 60 complete the 1500.
    Game().JumpClock(60);
    Game().Frames(2);
    EXPECT_EQ(Count(), 5);
}

TEST_F(Lives, OneThatFellDueDuringPlayAllowsARetry) {
    Launch({.levelsWon = 3, .lives = 1});
    Me().StartLevel(4, {.board = HopelessBoard()});
    LoseAndDeclineTheRevive();
    EXPECT_EQ(Count(), 0);

    Game().JumpClock(kSecondsPerLife);
    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    // Starting a level takes no life by itself; the refilled one is still counted during the
    // retry.
    EXPECT_EQ(Count(), 1);
}

TEST_F(Lives, AStoppedClockShowsItsWholeIntervalAlsoAfterARetry) {
    Launch({.levelsWon = 3});
    Me().StartLevel(4, {.board = EasyBoard()});
    Game().JumpClock(600);
    Me().Drop(ColorRed, ColorRed, 3);
    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    Me().Drop(ColorRed, ColorRed, 3);
    Me().Press("GameContinueText");
    Me().GoToMap();
    EXPECT_EQ(CountOnHeart(), "5");
    // Had the clock run since the level began, the 600 seconds would leave it near 15:00.
    EXPECT_TRUE(Game().FindText("25:00"));
}

TEST_F(Lives, KeepTheirCountAndTheirClockPastTheYear2038) {
    // A signed 32-bit number of seconds ends at 2,147,483,647, below this start.
    constexpr std::int64_t k2039 = 2'200'000'000;
    HarnessOptions options = Kept(OnPhone(SavedGame{.levelsWon = 3, .lives = 2}));
    options.clock = k2039;
    Start(options);
    Me().GoToMap();
    EXPECT_EQ(CountOnHeart(), "2");
    Game().Seconds(2);

    Game().Restart(kSecondsPerLife + 98);
    Me().GoToMap();
    EXPECT_EQ(CountOnHeart(), "3") << "a start after 2038 is no first start";
    // 2 + 1598 seconds give one life and 100 over, which leaves 1400, or 23:20. The pattern allows
    // for the seconds spent on the way to the map.
    EXPECT_THAT(Texts(), testing::Contains(testing::MatchesRegex("23:1[0-9]"))) << "the clock went on counting";
    EXPECT_GT(Store().GetInt64(keys::kLastLaunchEpochTime), k2039);
    EXPECT_GT(Store().GetInt64(keys::ClockStart(ClockLives)), k2039);
}

TEST_F(Lives, WithoutAnyALevelOffersTheRefillWhichCoinsBuy) {
    Launch({.levelsWon = 40, .lives = 0, .coins = 130});
    Me().TapLevel(41);
    Me().Press("RefillLivesText");
    EXPECT_EQ(CountOnHeart(), "5");
    // The refill costs 100 of the 130 coins.
    EXPECT_TRUE(Game().FindText("30") && Game().FindText("25:00"));
    EXPECT_EQ(Store().GetInt(keys::ClockStart(1)), 0);

    Game().TapPicture("heart.png");
    EXPECT_FALSE(Me().Sees("RefillLivesText"));
    Me().StartLevel(41, {.board = EasyBoard()});
}

}  // namespace
}  // namespace crumb
