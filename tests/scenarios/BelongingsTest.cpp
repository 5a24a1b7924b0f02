/*
 * Follows what a player owns, such as coins, starters, helpers, scores, food styles and volumes,
 * from the saved store to the screen and back. Each test writes a store through SavedGame, plays
 * through menus and levels and then checks both what is shown and what is stored. Several stores
 * hold values that play could not have produced: these must be shown and used within range, yet
 * stay as they are until play itself changes them. Where the store must outlast the game, Kept
 * wraps the options and the file is read after Stop.
 */
#include "economy/HelperKind.h"
#include "economy/Inventory.h"
#include "economy/StoreOffers.h"
#include "engine/widgets/Slider.h"
#include "foundation/AudioManager.h"
#include "foundation/GameSharing.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

using Belongings = PlayerTest;

TEST_F(Belongings, AStarterBoughtFromThePromptLiesOnTheBoard) {
    Start(OnPhone(SavedGame{.levelsWon = 30, .coins = 310}));
    Me().TapLevel(31);
    // The starter's picture leads to its offer, whose pack of three costs 300 of the 310 coins.
    Game().TapPicture("iapPowerup_p2.png");
    Game().TapText("x 3");
    EXPECT_TRUE(Game().FindPicture("SelectSquare.png")) << "what was bought is selected";
    Type({Key::Back});
    EXPECT_EQ(Store().GetInt(keys::PowerUpStock(2)), 3) << "only a start uses one up";

    Me().StartLevel(31, {.starter = 2, .board = EasyBoard()});
    const QuadList powerUps = Player::Model().GetPowerupQuads();
    ASSERT_EQ(powerUps.size(), 1U);
    // The number of a starter is also the type of the block it puts on the board.
    EXPECT_EQ(powerUps[0]->GetQuadType(), 2);
    EXPECT_EQ(Store().GetInt(keys::PowerUpStock(2)), 2);
    EXPECT_EQ(Store().GetInt(keys::kCoins), 10);
}

TEST_F(Belongings, AStarterThatFindsNoRoomOnTheBoardStaysInStock) {
    Start(OnPhone(
        SavedGame{.levelsWon = 30, .more = [](SettingsStore& store) { store.SetInt(keys::PowerUpStock(1), 2); }}));
    // Eight full rows of crates leave no cell in which the starter could be placed. It must then
    // not be taken from the stock, which stays at 2.
    const LevelTextFile full = DrawLevel(Rows(8, "X#########X"), {{"[moves]", 5}, {"[crate]", 1}});
    Me().StartLevel(31, {.starter = 1, .board = full, .waitOutIntro = false});
    EXPECT_TRUE(Player::Model().GetPowerupQuads().empty());
    EXPECT_EQ(Store().GetInt(keys::PowerUpStock(1)), 2);
}

TEST_F(Belongings, ADebtOfCoinsInTheStoreCountsAsNone) {
    Start(OnPhone(SavedGame{.levelsWon = 3, .coins = -5}));
    Me().GoToMap();
    EXPECT_TRUE(Game().FindText("0"));
    EXPECT_FALSE(Game().FindText("-5"));

    Me().StartLevel(4, {.board = EasyBoard(), .waitOutIntro = false});
    // Reaching 30 percent passes the first quarter and pays 2 coins. The sum is 2 and not -3,
    // because the debt is read as nothing before the pay is added.
    SendEvent(events::kUpdatePercentageLevel, 30);
    EXPECT_EQ(Store().GetInt(keys::kCoins), 2) << "a quarter's pay";
}

TEST_F(Belongings, ADamagedStoreShowsInRangeAndStaysAsItWasUntilPlayChangesIt) {
    struct Result {
        int level;
        std::int64_t stored;
        std::string shown;
    };
    // The values lie beyond both ends of the range, at the largest 32-bit number and beyond it, so
    // a cast in the wrong place would show a wrong percentage. The levels are among the 20 already
    // won, so they can be tapped.
    const std::vector<Result> results = {
        {1, 999'999'999, "100%"}, {2, -50, "0%"}, {3, 2'147'483'647, "100%"}, {4, 999'999'999'999, "100%"}};
    constexpr std::int64_t kHoard = 999'999'999'999;
    Start(Kept(OnPhone(SavedGame{.levelsWon = 20, .more = [&](SettingsStore& store) {
                                     for (const auto& [level, stored, shown] : results) {
                                         store.SetInt64(keys::LevelPercentage(level), stored);
                                     }
                                     store.SetInt64(keys::kCoins, kHoard);
                                     store.SetInt(keys::HelperStock(1), -7);
                                     store.SetInt(keys::PowerUpStock(1), -7);
                                 }})));
    Me().GoToMap();
    EXPECT_TRUE(Game().FindText("99999"));
    std::vector<std::string> clicks;
    for (const auto& [level, stored, shown] : results) {
        Me().TapLevel(level);
        Game().TapPicture("XButtonNormal.png");
        clicks.push_back(std::to_string(level) + "|" + shown);
    }
    // The percentage sent with each click is the one shown, not the one stored.
    EXPECT_EQ(Game().Payloads(events::kAnalyticsLevelClick), clicks);

    Me().TapLevel(21);
    EXPECT_TRUE(Me().Sees("MenuPromptStartLevelText"));
    EXPECT_FALSE(Game().FindText("-7")) << "the first starter's stock";
    Game().TapPicture("XButtonNormal.png");
    Me().StartLevel(21, {.board = EasyBoard()});
    // A stock of -7 counts as empty, so the tap opens the offer instead of arming the helper.
    Game().TapPicture("DeathTouchIcon.png");
    EXPECT_TRUE(Game().FindPicture("IapBgLabel.png")) << "no helper is left to use";
    EXPECT_TRUE(Game().FindText("99999"));

    // The game has to end before its file is opened a second time. Reading with GetInt64 matters
    // too, as most of these values do not fit into 32 bits.
    Stop();
    const SettingsStore kept(TemporaryPath("store"));
    for (const auto& [level, stored, shown] : results) {
        EXPECT_EQ(kept.GetInt64(keys::LevelPercentage(level)), stored) << level;
    }
    EXPECT_EQ(kept.GetInt64(keys::kCoins), kHoard);
    EXPECT_EQ(kept.GetInt(keys::HelperStock(1)), -7);
    EXPECT_EQ(kept.GetInt(keys::PowerUpStock(1)), -7);
}

TEST_F(Belongings, APurchaseOntoADamagedStockGivesWhatWasBought) {
    // The coins are exactly enough for both packs: 150 for the starters and 200 for the helpers.
    Start(OnPhone(SavedGame{.levelsWon = 20, .coins = 350, .more = [](SettingsStore& store) {
                                store.SetInt(keys::PowerUpStock(1), -7);
                                store.SetInt(keys::HelperStock(1), -7);
                            }}));
    Me().TapLevel(21);
    Game().TapPicture("iapPowerup_p1.png");
    Game().TapText("x 3");
    Type({Key::Back});
    // Three and not -4: a negative stock is taken as empty before the pack is added.
    EXPECT_EQ(Store().GetInt(keys::PowerUpStock(1)), 3);

    Me().StartLevel(21, {.board = EasyBoard()});
    Game().TapPicture("DeathTouchIcon.png");
    Game().TapText("x 3");
    EXPECT_EQ(Store().GetInt(keys::HelperStock(1)), 3);
    EXPECT_EQ(Store().GetInt(keys::kCoins), 0);
}

TEST_F(Belongings, AStockWithNoRoomLeftTakesNoCoinsForWhatItCouldNotKeep) {
    // The store opens here only on an empty stock, unless a store edited by hand says otherwise: a starter's before the
    // launch, a helper's while its offer shows.
    enum Goods { Starter, Helper };
    // A pack holds three. With room for only two the sale is refused as a whole, so neither stock
    // nor coins change; with room for three it fills the stock exactly and is paid, leaving 200 or
    // 150 of the 350 coins.
    for (const auto& [goods, stock, kept, coins] :
         {std::tuple{Starter, inventory::kMostStockShown - 2, inventory::kMostStockShown - 2, 350},
          std::tuple{Starter, inventory::kMostStockShown - 3, inventory::kMostStockShown, 200},
          std::tuple{Helper, inventory::kMostStockShown - 2, inventory::kMostStockShown - 2, 350},
          std::tuple{Helper, inventory::kMostStockShown - 3, inventory::kMostStockShown, 150}}) {
        SCOPED_TRACE(testing::Message() << (goods == Starter ? "a starter's stock of " : "a helper's stock of ")
                                        << stock);
        const std::string key = goods == Starter ? keys::PowerUpStock(1) : keys::HelperStock(1);
        Start(OnPhone(SavedGame{.levelsWon = 20, .coins = 350, .more = [&](SettingsStore& store) {
                                    // A helper begins at 0 because the tap on its icon opens the
                                    // offer only then; the stock under test is written once the
                                    // offer is open.
                                    store.SetInt(key, goods == Starter ? stock : 0);
                                }}));
        if (goods == Starter) {
            Me().TapLevel(21);
            // Sent directly, since a starter that is in stock would not ask for its offer when
            // tapped.
            SendEvent(events::kClickPowerupEmpty, 1);
        } else {
            Me().StartLevel(21, {.board = EasyBoard()});
            Game().TapPicture("DeathTouchIcon.png");
            Store().SetInt(key, stock);
        }
        Game().TapText("x 3");
        EXPECT_EQ(Store().GetInt(key), kept);
        EXPECT_EQ(Store().GetInt(keys::kCoins), coins);
    }
}

TEST_F(Belongings, AHoardOfCoinsShowsAsTheMostThatTheMapHasRoomFor) {
    const auto hoard = [](SettingsStore& store) { store.SetInt64(keys::kCoins, 999'999'999'999); };
    // The shapes run from nearly square to very tall, as the room between the coins and the heart
    // depends on the window.
    for (const Vec2 window : {Vec2{540, 960}, Vec2{600, 800}, Vec2{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << window.x << " x " << window.y);
        HarnessOptions options = OnPhone(SavedGame{.levelsWon = 3, .more = hoard});
        options.window = window;
        Start(options);
        Me().GoToMap();
        const Label* coins = Game().FindText("99999");
        // Stops here if the label is missing, as the next line reads its box.
        ASSERT_TRUE(coins);
        EXPECT_LT(coins->GetScreenBox().Right(), Game().FindPicture("heart.png")->GetScreenBox().Left());
    }

    // Goes on in the last game that the loop started.
    Me().StartLevel(4, {.board = EasyBoard(), .waitOutIntro = false});
    SendEvent(events::kUpdatePercentageLevel, 30);
    // Being paid is a change by play, so the huge stored number now becomes the most that can be
    // held. The pay of 2 finds no room, and the event reports 0 coins gained.
    EXPECT_EQ(Store().GetInt(keys::kCoins), 99'999) << "a quarter's pay finds no room";
    EXPECT_THAT(Game().Payloads(events::kInventoryCoinsUpdated), testing::ElementsAre("0")) << "and none is celebrated";
}

TEST_F(Belongings, AHoardOfHelpersAndStartersShowsWholeOnItsBadgeAndStaysAsItWas) {
    // 2 to the power of 40, too large for a 32-bit number. Reading it must give neither a negative
    // stock nor the largest int, which would not fit on a badge.
    constexpr std::int64_t kHoard = std::int64_t{1} << 40;
    Start(Kept(OnPhone(SavedGame{.levelsWon = 45, .more = [](SettingsStore& store) {
                                     for (int number = 1; number <= kHelperCount; ++number) {
                                         store.SetInt64(keys::HelperStock(number), kHoard);
                                     }
                                     for (int number = 1; number <= kStarterCount; ++number) {
                                         store.SetInt64(keys::PowerUpStock(number), kHoard);
                                     }
                                 }})));
    // Counts the labels reading "999" that lie on a badge. A badge is matched by the label's
    // middle, and the label must then stay within its left and right edges; its height is not
    // checked.
    const auto expectWholeOnBadges = [this](std::size_t badges) {
        std::size_t whole = 0;
        for (const Label* count : Game().AllOnScreen<Label>()) {
            EXPECT_NE(count->GetText(), "2147483647");
            if (count->GetText() != "999") {
                continue;
            }
            const Rect box = count->GetScreenBox();
            for (const Node* badge : Game().FindPictures("ObjectivesCounterLabelBackground.png")) {
                const Rect room = badge->GetScreenBox();
                whole += room.Contains(box.Center()) && box.Left() >= room.Left() && box.Right() <= room.Right();
            }
        }
        // Comparing with the full number of badges also catches a label that is missing or sticks
        // out.
        EXPECT_EQ(whole, badges);
    };
    Me().TapLevel(46);
    expectWholeOnBadges(kStarterCount);
    Game().TapPicture("XButtonNormal.png");
    Me().StartLevel(46, {.board = EasyBoard()});
    expectWholeOnBadges(kHelperCount);

    Stop();
    const SettingsStore kept(TemporaryPath("store"));
    for (int number = 1; number <= kHelperCount; ++number) {
        EXPECT_EQ(kept.GetInt64(keys::HelperStock(number)), kHoard) << number;
    }
    for (int number = 1; number <= kStarterCount; ++number) {
        EXPECT_EQ(kept.GetInt64(keys::PowerUpStock(number)), kHoard) << number;
    }
}

TEST_F(Belongings, AHighScoreIsReadIntoWhatAGameCanScore) {
    struct Record {
        std::int64_t stored;
        std::string shown;
        std::int64_t kept;
    };
    const Record records[] = {
        {999'999'999'999, "9999999", 999'999'999'999}, {-50, "650", 650}, {9'999'998, "9999998", 9'999'998}};
    for (const auto& [stored, shown, kept] : records) {
        SCOPED_TRACE(stored);
        Start(OnPhone(SavedGame{.levelsWon = 3, .more = [stored](SettingsStore& store) {
                                    store.SetInt64(keys::LevelHighScore(4, /*classic=*/false), stored);
                                }}));
        Me().StartLevel(4, {.board = EasyBoard()});
        Me().Drop(ColorRed, ColorRed, 3);
        Me().WaitUntil([this] { return Me().Sees("GameContinueText"); }, "the end panel");
        EXPECT_TRUE(Game().FindText("Best 100%   Score " + shown));
        // The leaderboard gets the number that is shown, even where a larger one is stored.
        EXPECT_THAT(Game().GetHost().java.calls,
                    testing::Contains("submitScore " + GameSharing::LeaderboardId(4) + " " + shown));
        EXPECT_EQ(Store().GetInt64(keys::LevelHighScore(4, /*classic=*/false)), kept);
        Stop();
    }
}

TEST_F(Belongings, AnUnknownOrLockedFoodStyleDrawsTheDefaultOne) {
    // The first two numbers belong to no style; the other two are real styles that this player has
    // not unlocked. The braces turn these into int, so that the list has one type.
    for (const int stored : {99, -3, int{FoodStyleConcept}, int{FoodStyleNeon}}) {
        SCOPED_TRACE(stored);
        Start(OnPhone(SavedGame{.levelsWon = 3, .more = [stored](SettingsStore& store) {
                                    store.SetInt(keys::kFoodStyleSelected, stored);
                                }}));
        Me().GoToMenu();
        Me().Press("UnlocksButtonText");
        Game().TapPicture("arrow.png");
        Game().Seconds(1);
        const Node* chosen = Game().FindPicture("SelectSquare.png");
        ASSERT_TRUE(chosen);
        // Compared by position, because the selection frame is a picture of its own laid over the
        // chosen style.
        EXPECT_EQ(chosen->GetScreenBox().Center(),
                  Game().FindPicture("DefaultCollection.png")->GetScreenBox().Center());
        Type({Key::Back});

        Me().StartLevel(4, {.board = EasyBoard()});
        EXPECT_TRUE(Game().FindPicture("square_redNew.png"));
        EXPECT_FALSE(Game().FindPicture("square_red.png")) << "the concept art";
        EXPECT_FALSE(Game().FindPicture("square_redNeon.png"));
        // The default is only drawn, not written back, so the stored choice survives even though
        // it cannot be used now.
        EXPECT_EQ(Store().GetInt(keys::kFoodStyleSelected), stored);
        Stop();
    }
}

TEST_F(Belongings, AFoodStyleThatWasBoughtAndChosenShowsOnTheBoard) {
    Start(OnPhone(SavedGame{.levelsWon = 3, .coins = 500}));
    Me().GoToMenu();
    Me().Press("UnlocksButtonText");
    Game().TapPicture("arrow.png");
    Game().Seconds(1);
    // The first tap leads to the price, tapping the price spends the 500 coins, and the second tap
    // on the picture chooses the style that is now owned.
    Game().TapPicture("NeonCollection.png");
    Game().TapText("500");
    Game().Frames(2);
    Game().TapPicture("NeonCollection.png");
    Type({Key::Back});

    Me().StartLevel(4, {.board = EasyBoard()});
    EXPECT_TRUE(Game().FindPicture("square_redNeon.png"));
    EXPECT_FALSE(Game().FindPicture("square_redNew.png"));
    EXPECT_EQ(Store().GetInt(keys::kCoins), 0);
}

TEST_F(Belongings, TheVolumesOutlastARestartEvenWhenSilent) {
    Start(Kept(OnPhone()));
    Me().GoToMap();
    Game().TapPicture("Settings.png");
    const std::vector<Slider*> sliders = Game().AllOnScreen<Slider>();
    // From the middle of the slider, 0.302 of its width leads to 0.802, which is kept as 0.8. The
    // second drag goes 0.1 of the width beyond the left end and stops at 0.
    Game().Drag(sliders.at(0)->GetScreenBox().Center(), {0.302f * sliders[0]->Width(), 0});
    Game().Drag(sliders.at(1)->GetScreenBox().Center(), {-0.6f * sliders[1]->Width(), 0});

    Game().Restart(60);
    Me().GoToMenu();
    // The first slider set the music and the second the sounds. A stored 0 must be read as silence
    // and not as a volume that was never set.
    EXPECT_FLOAT_EQ(Game().GetHost().audio.music.volume, 0.8f);
    EXPECT_EQ(AudioManager::GetInstance()->GetSoundVolume(), 0);
}

}  // namespace
}  // namespace crumb
