// The ways in which play is held up or comes to an end.

#include "economy/AdPlacements.h"
#include "foundation/StoreKeys.h"
#include "gallery/Tour.h"

namespace crumb {
namespace {

/// A red block that falls straight down makes three.
const Rows kTwoReds{"XGYEEEEEPBX", "XYPRREEGBYX"};

}  // namespace

// Makes the player lose by height. The pair is not steered, so the floor has to lie under the two
// columns where it comes down, 5 and 6.
void Tour::PileUp(int player) {
    // A floor at the height limit, so that the next pair comes to rest above it.
    WaitForPair(player);
    for (int row = 1; row <= kHighestAllowedRow; ++row) {
        for (const int column : {5, 6}) {
            Player::Model(player).GetQuad(row, column)->SetBlock(ColorBlack, QuadTypeNormal);
        }
    }
    // Two different colours, neither of them the floor's, so that the pair cannot match the blocks
    // it lands on.
    DropStraight(player, ColorYellow, ColorGreen);
}

void Tour::Interruptions() {
    Launch(Veteran(10));
    Me().StartLevel(11);
    WaitForPair();
    Game().Stroke(Key::Pause);
    Stop("pause");
    // Ends the pause again, so that Back is pressed in the running level and brings up the
    // question.
    Game().Stroke(Key::Pause);
    Game().Stroke(Key::Back);
    Stop("exit-question");
}

void Tour::Wins() {
    Launch(Veteran(3));
    // The reds lie in columns 3 and 4 of the bottom row. The red block lands in column 5 and
    // completes the three that the usual goal asks for, so a single drop wins.
    Play(4, kTwoReds, {{"[scorePercentage]", 150}});
    DropStraight(1, ColorRed, ColorGreen);
    WaitForText("GameContinueText");
    Stop("panel", 1);
    if (!m_options.computer) {
        Game().TapPicture("PlayVideoButton.png");
        Stop("video");
        Stop("video-watched", StandInAds::kVideoSeconds);
    }

    Launch(Veteran(19));
    Play(20, {"XGYEEEEEPsX", "XSPRREEGBYX"}, {{"[scorePercentage]", 12000}});
    DropStraight(1, ColorRed, ColorGreen);
    WaitForText("GameWinText");
    Stop("finale");
    // The win text shows first and the panel with the Continue button later, hence two waits with
    // a stop between them.
    WaitForText("GameContinueText");
    Stop("gift", 3);
}

void Tour::Losses() {
    Launch(Veteran(10));
    // Yellow and green complete nothing on this board, so the only move is spent with the three
    // reds still to be destroyed.
    Play(11, kTwoReds, {{"[moves]", 1}, {"[scorePercentage]", 12000}});
    DropStraight(1, ColorYellow, ColorGreen);
    // The computer variant goes straight to the panel. On the phone an offer to revive comes first
    // and has to be turned down with Back.
    if (m_options.computer) {
        WaitForText("GameRetryText");
        Stop("panel", 1);
        return;
    }
    WaitForText("GameOutOfMovesText");
    Stop("revive-out-of-moves");
    Game().Stroke(Key::Back);
    Stop("panel", 1);

    // Launch held these ads back. They are let through for this one stop, and the next Launch
    // withholds them again.
    Game().GetHost().ads.Withhold(placements::kInterstitial, false);
    Me().Press("GameRetryText");
    Stop("interstitial");

    Launch(Veteran(10));
    // With one life left, this loss uses up the last, and Retry then leads to the lives store
    // instead of a new try.
    Store().SetInt(keys::kLives, 1);
    Play(11, kTwoReds);
    PileUp(1);
    WaitForText("GameFoodToHighText");
    Stop("revive-too-high");
    Game().Stroke(Key::Back);
    Me().Press("GameRetryText");
    Stop("lives-store");
    Game().Stroke(Key::Back);
    Stop("out-of-lives");
}

void Tour::Arcade() {
    for (const bool classic : {false, true}) {
        const std::string mode = classic ? "classic" : "endless";
        Launch(Veteran(3));
        // The intro is not waited out here, so that the stop 1.2 seconds in can still catch it.
        Me().StartArcade({.classic = classic, .level = 5, .waitOutIntro = false});
        Stop(mode + "-intro", 1.2f);
        Me().WaitOutIntro();
        Stop(mode + "-play", 1);
        Game().Stroke(Key::Back);
        Stop(mode + "-exit-question");
        // Turns the exit down, because the same game is still needed for the game over.
        Me().Press("GameStayButtonText");
        PileUp(1);
        WaitForText("GameRetryText");
        Stop(mode + "-game-over", 1);
    }
}

void Tour::TwoPlayers() {
    Launch(Veteran(27));
    Me().StartLevel(28, {.players = 2, .waitOutIntro = false});
    Stop("intro", 1.2f);
    Me().WaitOutIntro();
    Stop("play", 1.5f);

    Launch(Veteran(3));
    // Both players get one move. The first wastes it, which leaves the second to win with the red
    // block.
    Play(4, kTwoReds, {{"[moves]", 1}}, /*players=*/2);
    DropStraight(1, ColorYellow, ColorGreen);
    Stop("one-out-of-moves", 1);
    DropStraight(2, ColorRed, ColorGreen);
    WaitForText("GameContinueText");
    Stop("victory", 1);
    // Retry begins the same two-player level again, and its intro has to pass before the blocks
    // can be piled up.
    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    PileUp(2);
    Stop("one-piled-up", 1);
    PileUp(1);
    Stop("both-lost", 1.5f);

    Launch(Veteran(3));
    Me().StartArcade({.classic = true, .level = 5, .players = 2});
    Stop("arcade", 1);
    // Only the first player is piled up, so the second one is left as the winner.
    PileUp(1);
    Stop("arcade-victory", 1.5f);
}

}  // namespace crumb
