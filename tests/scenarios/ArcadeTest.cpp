/*
 * Plays the arcade modes from the menu as a player would, each test starting the whole game from a
 * saved state and then reading the running model.
 */
#include "front/MainMenu.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

class Arcade : public PlayerTest {
protected:
    // Leaves the running game through the exit prompt, so that another one can be started from the
    // same session.
    void GiveUp() {
        Type({Key::Back});
        Me().Press("GameExitButtonText");
    }
};

TEST_F(Arcade, TheEndlessModeNeedsNoLivesAndIsPlayedUntilThePileIsTooHigh) {
    HarnessOptions options = OnPhone(SavedGame{.lives = 0});
    options.ads = false;
    Start(options);
    Me().StartArcade({.level = 3});
    EXPECT_FALSE(Player::Model().IsClassicArcadeMode());
    // The manager counts levels from zero, so the level 3 chosen in the menu is its level 2.
    EXPECT_EQ(Player::Model().GetArcadeModeManager()->GetCurrentLevel(), 2);

    // The key is held for the whole game to drop each pair fast; the wait is bounded in case the
    // pile never gets too high.
    Game().KeyDown(Key::Down);
    Me().WaitUntil([this] { return Game().Count(events::kGameLost) > 0; }, "the end of the game", 300);
    Game().KeyUp(Key::Down);
    Me().Press("GameBackText");
    EXPECT_TRUE(MainMenu::IsRunningScene());
    EXPECT_TRUE(Game().FindText("lvl 3")) << "the menu is as it was left";
}

TEST_F(Arcade, TheClassicModeHasMonstersAndLeavesNoTraceOnAMapLevel) {
    Start(OnPhone(SavedGame{.levelsWon = 3}));
    Me().StartArcade({.classic = true, .level = 2});
    EXPECT_TRUE(Player::Model().IsClassicArcadeMode());
    EXPECT_FALSE(Player::Model().GetQuadsMonsters().empty());
    GiveUp();

    // The map level follows in the same session, where a mode left switched on would still be in
    // force. The win must be stored under the level's own key.
    Me().StartLevel(4, {.board = EasyBoard()});
    Me().Drop(ColorRed, ColorRed, 3);
    Me().WaitUntil([this] { return Me().Sees("GameContinueText"); }, "the win");
    EXPECT_EQ(Store().GetInt(keys::LevelPercentage(4)), 100);
}

TEST_F(Arcade, ASecondPlayerJoinsAScreenThatWasBuiltForOneAndGetsTheSameBoard) {
    Start(OnComputer());
    // A game for one comes first, so the second player has to be added to a screen that already
    // exists.
    Me().StartArcade();
    GiveUp();
    for (const bool classic : {true, false}) {
        Me().StartArcade({.classic = classic, .level = 4, .players = 2});
        EXPECT_EQ(Player::Model(2).IsClassicArcadeMode(), classic);
        // Two empty boards would be equal as well, so the first must be shown to hold something.
        EXPECT_FALSE(BoardText(Player::Model(2)).empty());
        EXPECT_EQ(BoardText(Player::Model(2)), BoardText(Player::Model(1)));
        GiveUp();
    }
}

}  // namespace
}  // namespace crumb
