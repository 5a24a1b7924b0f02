/*
 * Follows a lost level from the last landing through the revive offer to the game over panel and
 * the choice made there. Most tests get there with a level of one move, wasted on a pair that
 * matches nothing, and the others with a pair that lands on the shelf. From the offer a paid or
 * watched revive goes back into play, while declining costs the life and opens the panel. The
 * arcades skip the lives and follow rules of their own.
 */
#include "GameScreenTest.h"

namespace crumb {
namespace {

using LossTest = GameScreenTest;

const Tags kOneMove{{"[moves]", 1}};

TEST_F(LossTest, ADeclinedReviveCostsALifeAndRetryStartsOver) {
    LaunchInto(4, kTwoReds, kOneMove);
    Award(50);
    LoseAndDecline();
    // 50 of 200 points make 25%.
    EXPECT_TRUE(Shows("GAME OVER") && Shows("25% done  ( 50 / 200 )"));
    EXPECT_EQ(inventory::Lives(), 4);
    // A loss shows its percentage but does not record it.
    EXPECT_EQ(Game().Count(events::kUpdatePercentageLevel), 0);

    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    EXPECT_EQ(BoardText(Model()), kTwoReds);
    EXPECT_FALSE(Shows("GAME OVER") || Shows("50"));
    Win();
}

TEST_F(LossTest, APaidReviveClearsTheTopAndGivesThePairBackWhenTheBoardRests) {
    LaunchInto(11, kShelf, {}, {.coins = 100});
    WasteMove();
    WaitFor("GameFoodToHighText");
    Game().TapPicture("GreenButton2.png");
    EXPECT_EQ(inventory::Coins(), 0);
    // Paying does not bring the pair at once: the top has to be cleared and the board has to rest
    // first.
    EXPECT_FALSE(Controller().IsPairVisible());
    EXPECT_FALSE(BannerShows());

    WaitForPair();
    // The pair that lay too high is gone and the drawn blocks are untouched.
    EXPECT_EQ(BoardText(Model()), kShelf);
    EXPECT_TRUE(Shows("25"));
    EXPECT_EQ(inventory::Lives(), 5);
}

TEST_F(LossTest, AVideoRevivesWithFourMoves) {
    LaunchInto(4, kTwoReds, kOneMove);
    WasteMove();
    WaitFor("GameOutOfMovesText");
    Game().TapPicture("PlayVideoButton.png");
    WatchVideoToItsEnd();
    EXPECT_EQ(Model().GetMovesLeft(), 4);
    Win();
}

TEST_F(LossTest, WithoutLivesRetryOffersARefillAndTheExitButtonStaysAway) {
    // Declining takes the last life, so the retry that follows can't be granted.
    LaunchInto(4, kTwoReds, kOneMove, {.lives = 1, .coins = 100});
    LoseAndDecline();
    Me().Press("GameRetryText");
    EXPECT_TRUE(Sees("OutOfLivesText") && Shows("100"));
    EXPECT_FALSE(Sees("GameBackText"));
    Game().Stroke(Key::Back);
    // The key closes only the offer. The panel under it still says that the lives are out, and has
    // its back button again.
    EXPECT_TRUE(Sees("OutOfLivesText") && Sees("GameBackText"));

    Me().Press("GameRetryText");
    Me().Press("RefillLivesText");
    EXPECT_EQ(inventory::Lives(), 5);
    EXPECT_FALSE(Sees("OutOfLivesText") || Game().FindPicture("BackBttn.png"));
    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    Win();
}

TEST_F(LossTest, TheGameOverPanelKeepsItsBannerWhenTheRefillOfferCloses) {
    // From level 8 on no banner shows during play, so the one seen here belongs to the panel.
    LaunchInto(9, kTwoReds, kOneMove, {.lives = 1});
    LoseAndDecline();
    EXPECT_TRUE(BannerShows());
    Me().Press("GameRetryText");
    Game().TapPicture("XButtonNormal.png");
    EXPECT_TRUE(Sees("GameRetryText"));
    EXPECT_TRUE(BannerShows()) << "the panel shows it at every level";
}

TEST_F(LossTest, AnInterstitialComesBeforeEverySecondChoice) {
    LaunchInto(4, kTwoReds, kOneMove);
    // Launch holds interstitials back. This lets them in again.
    Ads().Withhold(placements::kInterstitial, false);
    LoseAndDecline();
    Me().Press("GameRetryText");
    // The ad lies over the panel with the music silent, and the retry goes on only when it is
    // closed.
    EXPECT_TRUE(StandInAds::IsShowing(placements::kInterstitial) && Shows("GAME OVER"));
    EXPECT_EQ(Music(), "");
    CloseAd();
    Me().WaitOutIntro();

    LoseAndDecline();
    Me().Press("GameBackText");
    // The second choice leads straight to the map, with no ad in between. Two losses have taken
    // two of five lives.
    EXPECT_TRUE(OnMap());
    EXPECT_EQ(inventory::Lives(), 3);
}

TEST_F(LossTest, TheBackKeyDeclinesAndThenOnlyLeaves) {
    LaunchInto(4, kTwoReds, kOneMove);
    // Taken while the level runs, because it is read again after the map has replaced the screen.
    const QuadsController& controller = Controller();
    WasteMove();
    WaitForReviveOffer();
    Game().Stroke(Key::Back);
    EXPECT_TRUE(Shows("GAME OVER"));
    Game().Stroke(Key::Back);
    EXPECT_TRUE(OnMap());
    EXPECT_FALSE(controller.IsTicking() || controller.IsPairVisible());
    // Declining has already cost the life, and leaving the panel takes no second one.
    EXPECT_EQ(inventory::Lives(), 4);
}

TEST_F(LossTest, TheEndlessArcadeEndsAtOnceAndNeedsNoLives) {
    Launch(OnPhone(SavedGame{.lives = 0}));
    PlayArcade(kShelf);
    Award(2600);
    EXPECT_TRUE(Shows("2")) << "the level";
    WasteMove();
    // The panel comes without a revive offer to decline first.
    WaitFor("GameRetryText");
    EXPECT_TRUE(Shows("GAME OVER") && Shows("Best score: 2600"));
    EXPECT_FALSE(Controller().IsTicking());

    // Works with no lives at all, as arcade games don't use them.
    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    WasteMove();
    Me().Press("GameBackText");
    EXPECT_TRUE(MainMenu::IsRunningScene());
    // The second game ends with a lower score and leaves the record alone. The arcade is stored as
    // level 0.
    EXPECT_EQ(Store().GetInt(keys::LevelHighScore(0, false)), 2600);
}

TEST_F(LossTest, TheClassicArcadeGoesOnInPlaceButRetriesNoHigherThanItsMenuOffers) {
    Launch(OnPhone(SavedGame{}));
    PlayArcade({"XAAAAAAAAAX", "XAAAAAAAAAX", "XAAAAAAAAAX"}, {.classic = true, .level = 20});
    // Walks over a copy, because removing a monster changes the model's own list.
    for (Quad* monster : QuadList(Model().GetQuadsMonsters())) {
        Model().RemoveThisSpecialQuad(monster, false);
    }
    WaitFor("GameContinueText");
    EXPECT_FALSE(Sees("LeaderboardsButtonText"));
    EXPECT_EQ(Game().Count(events::kUpdatePercentageLevel), 0);

    Me().Press("GameContinueText");
    Me().WaitOutIntro();
    EXPECT_TRUE(Shows("21"));
    WaitFor("GameRetryText");  // the pairs pile up by themselves
    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    // The lost game had reached 21, but a retry goes back to 20, the highest level the menu offers
    // here.
    EXPECT_TRUE(Shows("20"));
}

}  // namespace
}  // namespace crumb
