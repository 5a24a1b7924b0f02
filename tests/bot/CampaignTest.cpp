#include "bot/Bot.h"
#include "economy/AdPlacements.h"
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "foundation/StoreKeys.h"
#include "front/LevelSelectionScreenViewController.h"
#include "play/Lessons.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace crumb {
namespace {

using bot::Bot;
using bot::Outcome;

/// A level that is won one time in five outlasts these once in 70,000 campaigns.
constexpr int kMostAttempts = 50;
constexpr int kNight = 8 * 60 * 60;

/// The bot plays the levels, and the fixture does between them what a player would.
class LongCampaign : public GameTest {
protected:
    void SetUp() override {
        HarnessOptions options = OnPhone();
        options.storePath = TemporaryPath("settings.db");
        options.record = false;
        Start(options);
    }

    Player Me() { return Player(Game()); }
    static int Percentage(int level) { return Store().GetInt(keys::LevelPercentage(level)); }

    void Enter(int level) { Me().StartLevel(level, {.waitOutIntro = false}); }

    void PressAndCloseAd(const std::string& textKey) {
        Me().Press(textKey);
        Game().Seconds(0.5f);
        if (StandInAds::IsShowing(placements::kInterstitial)) {
            ++m_adsClosed;
            Game().Stroke(Key::Back);
            Game().Seconds(0.5f);
        }
    }

    /// Declines the revive, and waits for lives when the last has gone.
    void TryAgain(int level) {
        const int lives = inventory::Lives();
        Game().Stroke(Key::Back);
        ASSERT_EQ(inventory::Lives(), lives - 1);
        if (inventory::Lives() > 0) {
            PressAndCloseAd("GameRetryText");
            return;
        }
        PressAndCloseAd("GameBackText");
        Game().Minimise(kNight);
        Me().WaitUntil(inventory::HasAllLives, "the lives to come back");
        ++m_nightsWaited;
        Enter(level);
    }

    void Win(int level, int blindAttempts) {
        Enter(level);
        for (int attempt = 0; Bot(Game(), {.blind = attempt < blindAttempts}).PlayToEnd() == Outcome::Lost; ++attempt) {
            ASSERT_LT(attempt, kMostAttempts);
            ASSERT_NO_FATAL_FAILURE(TryAgain(level));
        }
        ASSERT_GT(Percentage(level), 0) << "a win has to open the next level";
    }

    void WatchVideoForCoins() {
        Game().TapPicture("PlayVideoButton.png");
        Game().Seconds(StandInAds::kVideoSeconds + 1);
        Game().Stroke(Key::Back);
        m_coinsEarned += StandInAds::kVideoReward;
    }

    static void ExpectUnlocksAfter(int level) {
        constexpr int kHelperLevels[] = {8, 17, 27, 36};
        constexpr int kStarterLevels[] = {20, 30, 42};
        for (int number = 1; const int from : kHelperLevels) {
            // Of the first, the lesson on buying has bought three and used one.
            const int stock = number == 1 ? 2 * (level > from) : level >= from;
            EXPECT_EQ(Store().GetBool(keys::HelperUnlocked(number)), level >= from) << "helper " << number;
            EXPECT_EQ(Store().GetInt(keys::HelperStock(number)), stock) << "helper " << number;
            ++number;
        }
        for (int number = 1; const int from : kStarterLevels) {
            EXPECT_EQ(Store().GetBool(keys::StarterUnlocked(number)), level >= from) << "starter " << number;
            EXPECT_EQ(Store().GetInt(keys::PowerUpStock(number)), level >= from) << "starter " << number;
            ++number;
        }
    }

    int m_coinsEarned = 0;
    int m_adsClosed = 0;
    int m_nightsWaited = 0;
};

TEST_F(LongCampaign, IsWonFromTheFirstLaunchToTheLastLevel) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Carelessness at the end of each late zone makes sure of running out of lives, however easy the levels are.
        const bool endsZone = level % kLevelsPerZone == 0;
        const int blindAttempts = endsZone && level > kLevelCount / 2 ? inventory::kMaxLives : 0;
        ASSERT_NO_FATAL_FAILURE(Win(level, blindAttempts));
        m_coinsEarned += 2 * (Percentage(level) / 25);
        if (endsZone) {
            WatchVideoForCoins();
        }
        PressAndCloseAd("GameContinueText");
        ASSERT_TRUE(LevelSelectionScreenViewController::IsRunningScene());
        // Only once, so that the screens also have to last through a long sitting.
        if (level == 2 * kLevelsPerZone) {
            Game().Restart(kNight);
        }

        // The lesson on buying gives what it makes the player spend.
        ASSERT_EQ(inventory::Coins(), m_coinsEarned);
        ExpectUnlocksAfter(level);
    }

    for (const Lesson& lesson : kLessons) {
        EXPECT_TRUE(Store().GetBool(keys::LevelTutorialCompleted(lesson.level))) << "the lesson of " << lesson.level;
    }
    EXPECT_GT(m_adsClosed, kLevelCount / 3);
    EXPECT_GT(m_nightsWaited, 0);
}

}  // namespace
}  // namespace crumb
