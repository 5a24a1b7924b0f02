/*
 * Lets the bot play whole arcade games through the real screens, retrying when it loses. One test
 * takes an endless game past its last upgrade and then loses it on purpose, and the other wins
 * twelve classic levels in a row.
 */
#include "bot/Bot.h"
#include "foundation/StoreKeys.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace crumb {
namespace {

using bot::Bot;
using bot::Outcome;

// Makes a bot that cannot get on fail the test instead of retrying for ever.
constexpr int kMostAttempts = 10;

class LongArcadeRun : public GameTest {
protected:
    void SetUp() override {
        HarnessOptions options = OnComputer(SavedGame{});
        options.record = false;
        Start(options);
    }

    /// As the screen shows it.
    static int Level() { return Player::Model().GetArcadeModeManager()->GetCurrentLevel() + 1; }
};

TEST_F(LongArcadeRun, EndlessGoesOnPastItsLastUpgrade) {
    constexpr int kStartLevel = 15;
    constexpr int kLastUpgradeLevel = 19;
    constexpr int kGoal = kLastUpgradeLevel + 5;
    Player player(Game());
    player.StartArcade({.level = kStartLevel});
    ASSERT_EQ(Level(), kStartLevel);

    for (int attempt = 0; Level() < kGoal; ++attempt) {
        ASSERT_LT(attempt, kMostAttempts);
        // Each attempt needs a new bot, since the old one's outcome is already decided.
        Bot bot(Game());
        while (bot.GetOutcome() == Outcome::Undecided && Level() < kGoal) {
            bot.PlayMove();
        }
        // Once the goal is reached the game is left running, because the blind bot below has to
        // lose that same game.
        if (Level() < kGoal) {
            player.Press("GameRetryText");
        }
    }
    // Colours and speed are what a start at level 18 already gives, so the later levels have not
    // pushed them further.
    EXPECT_EQ(Player::Model().GetPossibleColors(), 5);
    EXPECT_EQ(Player::Model().GetPairDropDownSpeed(), 425);
    EXPECT_EQ(Player::Model().GetQuadsCreator().size(), 2u);

    ASSERT_EQ(Bot(Game(), {.blind = true}).PlayToEnd(), Outcome::Lost);
    EXPECT_EQ(Store().GetInt(keys::LevelHighScore(0, /*classic=*/false)), Player::Model().GetScore());
}

TEST_F(LongArcadeRun, ClassicLevelsAreWonInARow) {
    Player player(Game());
    player.StartArcade({.classic = true});

    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        for (int attempt = 0; Bot(Game()).PlayToEnd() == Outcome::Lost; ++attempt) {
            ASSERT_LT(attempt, kMostAttempts);
            player.Press("GameRetryText");
        }
        // Shows that the continue button led to the next level and not back to the same one.
        ASSERT_EQ(Level(), level);
        // Levels 1 to 11 have as many monsters as their number, and level 12 has 13.
        EXPECT_EQ(Player::Model().GetMonstersDestroyed(), level + (level > 11));
        player.Press("GameContinueText");
    }
}

}  // namespace
}  // namespace crumb
