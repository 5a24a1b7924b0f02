/*
 * Plays the game as its computer build, with keyboard and controllers, alone and with two players
 * side by side. The fixture launches with three levels won, which makes level 4 the next one, and
 * the tests then start a level or an arcade on a drawn board. Most of them steer it with
 * DropStraight, which lands one player's pair and leaves the other player alone. What is checked
 * is the panel, the hand that marks the chosen button, and who wins when the two boards end at
 * different times.
 */
#include "GameScreenTest.h"
#include "foundation/InputCommand.h"
#include "overlays/SettingsScreenViewController.h"

namespace crumb {
namespace {

class ComputerTest : public GameScreenTest {
protected:
    void SetUp() override { Launch(OnComputer(SavedGame{.levelsWon = 3})); }

    /// Drops the pair where it is, by the player's controller, and waits for the board to rest.
    void DropStraight(int player, QuadColors first = ColorYellow, QuadColors second = ColorGreen) {
        WaitForPair(player);
        Controller(player).GetUserControlledQuads()[0]->SetQuadColor(first);
        Controller(player).GetUserControlledQuads()[1]->SetQuadColor(second);
        // Must come before the press: a respawn event left from an earlier drop would end the wait
        // below at once.
        Game().ForgetEvents();
        // Down stays pressed until the landing is reported, and is released then so that it does
        // not drive the next pair.
        Game().Pad(player, commands::kButtonPressed, commands::kDown);
        Me().WaitUntil([&] { return Game().Count(events::kUserControlledQuadsAboutToRespawn) > 0; }, "the landing");
        Game().Pad(player, commands::kButtonReleased, commands::kDown);
    }
    bool HandPointsAt(const std::string& textKey) {
        const Node* hand = Game().FindPicture("HandPointing.png");
        // The label has to be on screen whenever the hand is, since its position is read without a
        // check. A missing hand just gives false.
        return hand && std::abs(hand->GetScreenBox().Top() - Game().FindText(TextOf(textKey))->Y()) < 15;
    }
    void LeaveByKeys() {
        // Back opens the exit question with the hand on the button for staying, so one Down has to
        // come before Enter.
        Game().Stroke(Key::Back);
        Game().Stroke(Key::Down);
        Game().Stroke(Key::Enter);
    }
    static int CountNodes(const Node& node) {
        // Starts at 1 for the node itself, so a node without children counts as 1.
        int count = 1;
        for (const Ref<Node>& child : node.GetChildren()) {
            count += CountNodes(*child);
        }
        return count;
    }
};

// Reds lie in columns 3 and 4. A red first quad lands in column 5 and completes three, while the
// default yellow one matches nothing.
const Rows kRedsUnderThePair{"XEERREEEEBX"};

TEST_F(ComputerTest, TheKeyboardWorksTheLostPanelOnceTheHandShows) {
    Play(4, kShelf);
    DropStraight(1);
    EXPECT_TRUE(Shows("GAME OVER"));
    Game().Stroke(Key::Enter);
    EXPECT_TRUE(Shows("GAME OVER")) << "too early";

    // The panel ignores keys at first, as the Enter above shows. After this wait it takes them.
    Game().Seconds(0.8f);
    Game().Stroke(Key::Up);
    EXPECT_TRUE(HandPointsAt("GameRetryText"));
    Game().Stroke(Key::Down);
    EXPECT_TRUE(HandPointsAt("GameBackText"));
    Game().Stroke(Key::Down);
    Game().Stroke(Key::Down);
    EXPECT_TRUE(HandPointsAt("LeaderboardsButtonText"));
    Game().Stroke(Key::Enter);
    EXPECT_TRUE(SettingsScreenViewController::IsRunningScene());
    Game().Stroke(Key::Back);
    Game().Seconds(0.5f);
    Game().Stroke(Key::Up);
    Game().Stroke(Key::Enter);
    EXPECT_TRUE(OnMap());
    // The lost level has cost no life here, unlike on the phone.
    EXPECT_EQ(inventory::Lives(), 5);
}

TEST_F(ComputerTest, AControllerPausesAndAnswersTheExitQuestion) {
    PlayArcade(kTwoReds, {.classic = true});
    const PairPlacement before = Controller().GetPairPlacement();
    Game().PadButton(1, commands::kStart);
    EXPECT_TRUE(Sees("PauseText"));
    // The rotate button also confirms on a panel. The placement compared below shows that neither
    // press turned the pair as well.
    Game().PadButton(1, commands::kRotate);
    Game().PadButton(1, commands::kBack);
    EXPECT_TRUE(Sees("GameExitArcadeText") && HandPointsAt("GameStayButtonText"));
    Game().PadButton(1, commands::kRotate);
    EXPECT_TRUE(Controller().IsPairVisible());
    EXPECT_EQ(Controller().GetPairPlacement(), before);

    Game().PadButton(1, commands::kBack);
    Game().PadButton(1, commands::kDown);
    Game().PadButton(1, commands::kDown);
    EXPECT_TRUE(HandPointsAt("GameExitButtonText")) << "the classic arcade has no third button";
    Game().PadButton(1, commands::kRotate);
    EXPECT_TRUE(MainMenu::IsRunningScene());
}

TEST_F(ComputerTest, OnALevelBothMustFinishAndARetryGivesThemTheSameBoard) {
    Play(4, {"XAAAEEEAAAX"}, {{"[moves]", 1}}, /*players=*/2);
    DropStraight(2);
    EXPECT_TRUE(Shows("P2 Out of moves!"));
    // Opens the exit question and closes it again. Only player 1 gets a pair back, because player
    // 2 has used up the single move.
    Game().Stroke(Key::Back);
    Game().Stroke(Key::Back);
    EXPECT_TRUE(Controller(1).IsPairVisible() && !Controller(2).IsPairVisible());
    DropStraight(1);
    EXPECT_TRUE(Shows("GAME OVER"));

    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    EXPECT_EQ(BoardText(Model(1)), BoardText(Model(2)));
    EXPECT_EQ(Controller(1).GetNextQuadColors(), Controller(2).GetNextQuadColors());
    EXPECT_TRUE(Shows("P2 Goals"));
}

TEST_F(ComputerTest, AWinOnTheLastMoveStandsAlthoughTheOtherHasFinished) {
    Play(4, kRedsUnderThePair, {{"[moves]", 1}}, /*players=*/2);
    DropStraight(1);
    DropStraight(2, ColorRed);
    // Player 2's three reds bring 150 of 200 points, hence 75%. Player 1 has wasted the only move
    // by then, and that must not turn the win into a loss.
    EXPECT_TRUE(Shows("P2 Victory!") && Shows("75% done  ( 150 / 200 )") && Sees("GameContinueText"));
    EXPECT_FALSE(Shows("GAME OVER"));
}

TEST_F(ComputerTest, TheWinnersFinaleStopsTheOtherBoard) {
    Play(4, {"XEERREEEEsX"}, {}, /*players=*/2);
    DropStraight(2, ColorRed);
    EXPECT_TRUE(Shows("P2 Victory!") && !Sees("GameContinueText"));
    // Checked while the finale still runs, before the continue button shows. Player 1 has moves
    // left and would otherwise go on playing.
    EXPECT_FALSE(Controller(1).IsTicking() || Controller(1).IsPairVisible());
    WaitFor("GameContinueText");
}

TEST_F(ComputerTest, InTheClassicArcadeTheFirstToPileUpLoses) {
    PlayArcade(kShelf, {.classic = true, .players = 2});
    // Player 1 leads by 500 points, so the win of player 2 can only come from the pile and not
    // from the score.
    Award(500, 1);
    DropStraight(1);
    EXPECT_TRUE(Shows("P2 Victory!") && Sees("GameBackText"));
    Game().Seconds(4);
    EXPECT_THAT(Music(), testing::HasSubstr("WinSongLoop"));
}

TEST_F(ComputerTest, InTheEndlessArcadeTheScoreDecides) {
    PlayArcade(kShelf, {.players = 2});
    DropStraight(2);
    EXPECT_TRUE(Shows("P1 Victory!")) << "a tie goes to whoever still plays";

    const auto finishFirstPlayerAhead = [this] {
        Me().Press("GameRetryText");
        Me().WaitOutIntro();
        Award(500, 1);
        DropStraight(1);
        // No retry button yet: player 2 is behind but still plays, so the result is open.
        EXPECT_TRUE(Shows("P1 Piled too high!") && !Sees("GameRetryText"));
    };
    finishFirstPlayerAhead();
    DropStraight(2);
    EXPECT_TRUE(Shows("P1 Victory!"));

    finishFirstPlayerAhead();
    Award(500, 2);
    // Two steps to the right take the pair from columns 5 and 6 to 7 and 8, past the shelf. Player
    // 2 lands without piling up and wins at 500 to 500 by still being in play.
    Game().PadButton(2, commands::kRight);
    Game().PadButton(2, commands::kRight);
    DropStraight(2);
    EXPECT_TRUE(Shows("P2 Victory!")) << "on catching up";

    finishFirstPlayerAhead();
    // This time the pair falls on the shelf and ends player 2's game too, so 600 against 500
    // decides.
    Award(600, 2);
    DropStraight(2);
    EXPECT_TRUE(Shows("P2 Victory!")) << "on drawing ahead with the last move";
}

TEST_F(ComputerTest, TwoPlayersThenOneThenTwoLeavesNothingBehind) {
    const auto census = [] {
        const b2World& world = *Model().GetQuad(0, 0)->GetBody()->GetWorld();
        // Three places where a left-over would show: nodes under the screen, bodies in the physics
        // world and event listeners.
        return std::tuple(CountNodes(Screen()), world.GetBodyCount(), Engine::Get().GetEvents().CountListeners());
    };
    const auto playAndLeave = [&](int players) {
        Me().GoToMenu();
        Play(4, kTwoReds, {}, players);
        const auto counts = census();
        EXPECT_EQ(Shows("P2 Goals"), players == 2);
        // Sent after the counting, so whatever it sets off is there when the level is left and
        // would raise a later count if it stayed.
        SendEvent(events::kFriendlyAquiredTutorial);
        LeaveByKeys();
        return counts;
    };
    const auto alone = playAndLeave(1);
    const auto together = playAndLeave(2);
    // The first round of each kind is the measure for the second. Something left by the two-player
    // round would show here, in the round for one.
    EXPECT_EQ(playAndLeave(1), alone);
    EXPECT_EQ(playAndLeave(2), together);
}

}  // namespace
}  // namespace crumb
