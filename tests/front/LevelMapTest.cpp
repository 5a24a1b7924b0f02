/*
 * Plays through the level map: which levels open, what results pay, and how touches, keys, the
 * store and the banner act on it. Open launches with a chosen saved game and walks to the map, and
 * Report starts a level and returns with a made-up result. What happened is then read from three
 * places: pictures and texts on screen, the settings store, and the payloads of the events sent.
 * Payloads add up in the order they were sent, so the order of taps matters to the lists expected.
 */
#include "economy/AdPlacements.h"
#include "economy/StoreMenuManager.h"
#include "foundation/GameSharing.h"
#include "foundation/SceneAccessor.h"
#include "front/LevelSelectionScreenViewController.h"
#include "gallery/Boxes.h"
#include "host/ads/StandInAds.h"
#include "overlays/MenuPrompt.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Several tests call Open more than once, so nodes found before a new launch must be looked up
// again after it.
class LevelMap : public PlayerTest {
protected:
    void Open(const HarnessOptions& options) {
        Start(options);
        Me().GoToMap();
    }
    bool PromptShows() { return Me().Sees("MenuPromptStartLevelText"); }
    // Closes the prompt again after a success, so that calls can follow one another with the map
    // free to take the next tap.
    bool Opens(int level) {
        Me().TapLevel(level);
        const bool opened = PromptShows();
        if (opened) {
            Game().TapPicture("XButtonNormal.png");
        }
        return opened;
    }
    // Read from the running scene, so two readings compare the same camera only while no other
    // scene has been pushed between them.
    static float CameraY() { return Stage().GetRunningScene()->GetCameraPosition().y; }
    /// Starts the level, and comes straight back with the result.
    void Report(int level, int percentage) {
        Me().StartLevel(level, {.board = EasyBoard(), .waitOutIntro = false});
        // The result counts for the level started last, which is why the start has to come first.
        SendEvent(events::kUpdatePercentageLevel, percentage);
        // Pushing the map's scene directly skips finishing the level, and the frames after it let
        // the map take in the result.
        Stage().PushScene(SceneAccessor::GetInstance()->GetLevelSelectionScreenViewControllerScene());
        Game().Frames();
    }

    /// The level whose button the hand points at, or 0 when there is none on screen.
    int Cursor() {
        const Node* hand = Game().FindPicture("HandPointing.png");
        for (const Node* button : Game().FindPictures("Level.png")) {
            // The hand points to the right: the spot tested lies one hand's width right of its
            // centre. Without a hand no button can match, and the result is 0.
            if (hand && button->GetScreenBox().Contains(hand->GetScreenBox().Center() + Vec2(hand->Width(), 0))) {
                // A level button's tag is the level number added to a fixed base.
                return button->GetTag() - MenuPrompt::kLevelTagBase;
            }
        }
        return 0;
    }

    // Samples three columns, two of them just inside the edges, at every 20 points of height. A
    // point may be covered by any of the pictures; the bars count as well, since nothing can be
    // seen through behind them.
    bool GroundCoversTheScreen() {
        std::vector<Node*> ground;
        for (const char* picture : {"bg.png", "bgPizzaTile.png", "bgJellyTile.png", "InGameTopUiObjectives.png"}) {
            std::ranges::copy(Game().FindPictures(picture), std::back_inserter(ground));
        }
        const Rect& screen = VisibleArea();
        for (const float x : {screen.Left() + 0.1f, screen.Center().x, screen.Right() - 0.1f}) {
            for (float y = screen.Bottom() + 0.1f; y < screen.Top(); y += 20) {
                if (std::ranges::none_of(ground, [&](Node* part) { return part->GetScreenBox().Contains({x, y}); })) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(LevelMap, ALevelIsOpenOnceItOrTheOneBeforeHasAResult) {
    // Level 4 with 45% opens itself and level 5. Level 1 is open without a result, and 2, 3 and 6
    // have neither a result nor one before them.
    Open(OnPhone(SavedGame{.more = [](SettingsStore& store) { store.SetInt(keys::LevelPercentage(4), 45); }}));
    EXPECT_TRUE(Game().FindPicture("HandPointing.png"));
    for (const auto& [level, open] : {std::pair{1, true}, {2, false}, {3, false}, {4, true}, {5, true}, {6, false}}) {
        EXPECT_EQ(Opens(level), open) << level;
    }
    // The payload is the level and its best result. The levels that stayed shut send nothing.
    EXPECT_THAT(Game().Payloads(events::kAnalyticsLevelClick), ElementsAre("1|0%", "4|45%", "5|0%"));
    EXPECT_FALSE(Game().FindPicture("HandPointing.png"));
}

TEST_F(LevelMap, EachQuarterOfALevelPaysOnceAndAnyImprovementOpensTheNext) {
    Open(OnPhone(SavedGame{}));
    SendEvent(events::kUpdatePercentageLevel, 100);
    EXPECT_FALSE(Opens(2)) << "no level has been started";

    struct Case {
        int result;
        int best;
        int coins;
    };
    // Each quarter is worth 2 coins, paid when the best result first passes it: 24 pays nothing,
    // 60 passes 25 and 50 for 4, and 100 passes 75 and 100 for 4 more. The 30 after 60 neither
    // lowers the best nor pays, and neither does the second 100.
    for (const auto [result, best, coins] : {Case{24, 24, 0}, {60, 60, 4}, {30, 60, 4}, {100, 100, 8}, {100, 100, 8}}) {
        Report(1, result);
        EXPECT_EQ(Store().GetInt(keys::LevelPercentage(1)), best);
        EXPECT_EQ(Store().GetInt(keys::kCoins), coins);
        // Even 24% is enough for this, though it pays nothing.
        EXPECT_TRUE(Opens(2));
    }
    EXPECT_EQ(Game().FindText("100%")->GetTextColor(), colors::kGreen);
    // The payload is the amount gained, not the total, which would read 8 the second time. Results
    // that pay nothing send no event.
    EXPECT_THAT(Game().Payloads(events::kInventoryCoinsUpdated), ElementsAre("4", "4"));
    EXPECT_EQ(Store().GetInt(keys::kLives), 5);
}

TEST_F(LevelMap, PerfectResultsEarnFoodStylesAndZoneAchievements) {
    // The 99 replaces the full result that levelsWon gives level 45. Zones have 15 levels, so this
    // holds back zone 3 (31 to 45), and the missing level 105 holds back zone 7 (91 to 105).
    Open(OnPhone(SavedGame{.levelsWon = 104,
                           .more = [](SettingsStore& store) { store.SetInt(keys::LevelPercentage(45), 99); }}));
    const auto unlocked = [](int zone) {
        return Contains("unlockAchievement " + GameSharing::AchievementId(AchievementLevelSet1 + zone - 1));
    };
    EXPECT_THAT(Game().GetHost().java.calls, testing::AllOf(unlocked(2), Not(unlocked(3)), Not(unlocked(7))));

    // A perfect last level earns the first style although level 45 still stands at 99; the second
    // style waits until that one is perfect too.
    Report(105, 100);
    EXPECT_TRUE(Store().GetBool(keys::kOutlinedFood));
    EXPECT_FALSE(Store().GetBool(keys::kConceptFood));
    Report(45, 100);
    EXPECT_TRUE(Store().GetBool(keys::kConceptFood));
    EXPECT_THAT(Game().GetHost().java.calls, testing::AllOf(unlocked(3), unlocked(7)));
}

TEST_F(LevelMap, AStartedLevelTakesItsZonesBackground) {
    Open(OnPhone(SavedGame{.levelsWon = 80}));
    // Level 76 is the first of the sixth zone, so a zone counted one level off would give another
    // background.
    Me().StartLevel(76, {.board = EasyBoard(), .waitOutIntro = false});
    EXPECT_EQ(Store().GetInt(keys::kLastLevelSelected), 76);
    EXPECT_EQ(Store().GetString(keys::kBackground), "bgPizzaTile");
    EXPECT_EQ(Store().GetString(keys::kBackgroundShader), "repeatBG");
    EXPECT_EQ(Store().GetFloat(keys::kBackgroundGreen), -0.45f);
    EXPECT_THAT(Game().Payloads(events::kLevelSelected), ElementsAre("76|100%"));
}

TEST_F(LevelMap, ADragOfTenPointsPressesNothingHoweverQuickItIs) {
    Open(OnPhone(SavedGame{.levelsWon = 20}));
    const Node& button = Me().ScrollTo(20);
    // Across and up together make 10.2 in the second drag, though its straight line is just 7.2
    // long, so a limit on the straight line would let it press. With one step the whole way is
    // covered in a single move.
    for (const Vec2 offset : {Vec2{0, -10.1f}, Vec2{5.1f, 5.1f}, Vec2{0, 80}}) {
        // The drags may scroll the map, so the button's place is read anew before each.
        Game().Drag(button.GetScreenBox().Center(), offset, /*steps=*/1);
        EXPECT_FALSE(PromptShows());
    }
    // 4 and 5 make 9, which stays under the limit and still counts as a tap, even spread over
    // three moves.
    Game().Drag(button.GetScreenBox().Center(), {4, -5}, /*steps=*/3);
    EXPECT_TRUE(PromptShows());
}

TEST_F(LevelMap, TheMapFollowsTheFingerToItsEndsAndTheHudStaysPut) {
    Open(OnPhone(SavedGame{.levelsWon = 50}));
    const Node* button = Game().FindText("50");
    ASSERT_TRUE(button);
    const float heartY = Game().FindPicture("heart.png")->GetScreenBox().Bottom();
    const float buttonY = button->GetScreenBox().Center().y;
    // The map opens with the last level won a quarter of the way up the screen.
    EXPECT_NEAR(buttonY, VisibleArea().size.y / 4, 0.01f);
    Game().Drag(VisibleArea().Center(), {0, 70});
    EXPECT_NEAR(button->GetScreenBox().Center().y, buttonY + 70, 0.01f);

    // A finger moving down brings the higher levels into view. 22 drags of 250 points cover 5500,
    // enough to cross the whole map, and the surplus must not carry it past an end.
    for (const auto& [offset, lastLevel] : {std::pair{-250.0f, "105"}, {250.0f, "1"}}) {
        for (int drag = 0; drag < 22; ++drag) {
            Game().Drag(VisibleArea().Center(), {0, offset}, /*steps=*/1);
        }
        EXPECT_TRUE(Game().FindText(lastLevel));
        EXPECT_NEAR(Game().FindPicture("heart.png")->GetScreenBox().Bottom(), heartY, 0.01f);
    }
}

TEST_F(LevelMap, NothingBehindABarOrThePromptAnswersATouch) {
    Open(OnPhone(SavedGame{.levelsWon = 20}));
    const Node& button = Me().ScrollTo(20);
    // Puts the button's centre 50 points above the lower edge, where the bottom bar lies over it.
    Game().Drag(VisibleArea().Center(), {0, 50 - button.GetScreenBox().Center().y});
    Game().Tap(button);
    EXPECT_FALSE(PromptShows());

    Me().TapLevel(20);
    const float camera = CameraY();
    // Starts beside the prompt, near the screen's edge: the open prompt must hold the map still
    // there too, and a touch outside must not close it.
    Game().Drag({VisibleArea().Left() + 5, 300}, {0, 100});
    EXPECT_EQ(CameraY(), camera);
    EXPECT_TRUE(PromptShows());
    // Back closes one layer at a time: first the prompt, leaving the map, then the map itself.
    Type({Key::Back});
    EXPECT_TRUE(LevelSelectionScreenViewController::IsRunningScene());
    Type({Key::Back});
    EXPECT_TRUE(Me().Sees("PlayButtonText"));
}

TEST_F(LevelMap, AKeyChoosesALevelWhereverTheLastTouchFell) {
    Open(OnPhone(SavedGame{.levelsWon = 20}));
    const std::vector<Node*> bars = Game().FindPictures("InGameTopUiObjectives.png");
    ASSERT_EQ(bars.size(), 2U);
    for (const Node* bar : bars) {
        // A touch on a bar is refused by the map. That refusal must not stick and swallow the key
        // that follows.
        Game().Tap(bar->GetScreenBox().Center());
        EXPECT_FALSE(PromptShows());
        Type({Key::Enter});
        EXPECT_TRUE(PromptShows());
        // The map refuses a touch while the prompt is open, this one too.
        Game().TapPicture("XButtonNormal.png");
    }
    Type({Key::Enter});
    EXPECT_TRUE(PromptShows());
    EXPECT_THAT(Game().Payloads(events::kAnalyticsLevelClick), ElementsAre("20|100%", "20|100%", "20|100%"));
}

TEST_F(LevelMap, BillboardsOpenTheirLinks) {
    Open(OnPhone(SavedGame{}));
    for (const auto& [level, picture] : {std::pair{6, "Zo"}, {36, "Oxa"}, {66, "Pel"}}) {
        Me().ScrollTo(level);
        // The banner in front may show the same picture.
        Game().Tap(*Game().FindPictures(std::string("billBoard") + picture + ".png").at(0));
    }
    // Links are listed in the order tapped, which is not the order of the list of other games.
    EXPECT_THAT(Game().GetHost().device.links,
                ElementsAre(config::kStudioLink, config::kOtherGameLinks[2], config::kOtherGameLinks[1]));
}

TEST_F(LevelMap, TheStoreOpensInViewAndLeadsBackToWhereItWasOpened) {
    Open(OnPhone(SavedGame{.levelsWon = 50, .lives = 4}));
    Me().TapLevel(50);
    Game().TapPicture("iapPowerup_p2.png");
    EXPECT_EQ(Game().FindPictures("IapBgLabel.png").size(), 3U);
    // While the store is open, the prompt and the other pictures of the map's display are out of
    // the way.
    EXPECT_FALSE(PromptShows() || Game().FindPicture("GoldPile.png") || Game().FindPicture("Settings.png"));
    Game().TapPicture("XButtonNormal.png");
    EXPECT_TRUE(PromptShows());
    // The store has given way to the prompt it was opened from, so this closes the prompt and
    // leaves the bare map for the second visit.
    Type({Key::Back});

    Game().TapPicture("heart.png");
    EXPECT_TRUE(Me().Sees("RefillLivesText"));
    Type({Key::Back});
    // Opened from the map rather than the prompt, the store must lead back to the map with no
    // prompt.
    EXPECT_FALSE(PromptShows() || Game().FindPicture("bgTutorial.png"));
    EXPECT_EQ(StoreMenuManager::GetInstance()->Y(), 0);
    EXPECT_TRUE(Opens(50));
}

TEST_F(LevelMap, ClosingTheStoreLeavesTheMapsBannerAsItWas) {
    Open(OnPhone(SavedGame{.levelsWon = 20, .lives = 4}));
    // A level past the first few, in which play has no room for the banner.
    Report(20, 100);
    const auto bannerShows = [] { return StandInAds::IsShowing(placements::kBanner); };
    // Fatal, because the later checks would say nothing about the store if the banner had been
    // hidden before it opened.
    ASSERT_TRUE(bannerShows());
    Game().TapPicture("heart.png");
    Game().TapPicture("XButtonNormal.png");
    EXPECT_TRUE(bannerShows());

    // The second way in and out: from the prompt, closed by the key instead of the button.
    Me().TapLevel(20);
    Game().TapPicture("iapPowerup_p1.png");
    Type({Key::Back});
    EXPECT_TRUE(PromptShows());
    EXPECT_TRUE(bannerShows());
}

TEST_F(LevelMap, NoScreenShowsAGapInTheGround) {
    // The whole width of the ground shows on the second; the third has the large pictures.
    for (const Vec2 window : {Vec2{540, 960}, Vec2{620, 800}, Vec2{1536, 2048}, Vec2{444, 962}, Vec2{1280, 720}}) {
        // A window wider than high runs as the computer build, the others as a phone.
        HarnessOptions options = window.x > window.y ? OnComputer() : OnPhone(SavedGame{});
        options.window = window;
        Open(options);
        // Steps of 8 from 1 land exactly on 105, so both ends of the map are looked at.
        for (int level = 1; level <= kLevelCount; level += 8) {
            Me().ScrollTo(level);
            EXPECT_TRUE(GroundCoversTheScreen()) << window.x << " x " << window.y << " at level " << level;
        }
    }
}

TEST_F(LevelMap, EveryLevelShowsWholeFromEdgeToEdge) {
    // Phones from 16:9 to 20:9 and tablets from 4:3 to 16:10. At 21:9 only the middle of the map is meant to show.
    const Vec2 windows[] = {{540, 960},   {1080, 2160}, {1080, 2280}, {444, 962},   {1080, 2340},
                            {1440, 3200}, {900, 1200},  {800, 1280},  {1536, 2048}, {1280, 720}};
    for (const Vec2 window : windows) {
        HarnessOptions options = window.x > window.y ? OnComputer() : OnPhone(SavedGame{});
        options.window = window;
        Open(options);
        const Rect& screen = VisibleArea();
        // Stops at every fifth level; the loop inside checks all level buttons in view at each
        // stop, not just the one scrolled to.
        for (int level = 1; level <= kLevelCount; level += kLevelsPerZone / 3) {
            Me().ScrollTo(level);
            for (const Node* button : Game().FindPictures("Level.png")) {
                const int shown = button->GetTag() - MenuPrompt::kLevelTagBase;
                const Rect box = button->GetScreenBox();
                // kTouch is the slack allowed at both sides, so a button that just meets the edge
                // still passes.
                EXPECT_TRUE(box.Left() + kTouch >= screen.Left() && box.Right() <= screen.Right() + kTouch)
                    << "level " << shown << " (" << box.Left() << ".." << box.Right() << ") is cut by the screen ("
                    << screen.Left() << ".." << screen.Right() << ") at " << window.x << " x " << window.y;
            }
        }
    }
}

TEST_F(LevelMap, TheSceneryLivesAndStaysWhereItBelongs) {
    Open(OnPhone(SavedGame{.levelsWon = 16}));
    const Node* monsters = Game().FindPicture("DecorationMonstersBubbles.png");
    ASSERT_TRUE(monsters);
    std::set<int> heights;
    for (int frame = 0; frame < 600; ++frame) {
        Game().Frames();
        heights.insert(static_cast<int>(monsters->Y()));
    }
    // Heights are counted in whole points. More than 5 show that the picture moves, and fewer than
    // 12 that it keeps to a narrow band instead of drifting away over 600 rounds.
    EXPECT_THAT(heights.size(), testing::AllOf(testing::Gt(5U), testing::Lt(12U)));
    EXPECT_TRUE(Game().RunUntil([this] { return Game().FindText("Z\n Z\n  Z"); }, 2));

    Me().ScrollTo(1);
    EXPECT_TRUE(Game().RunUntil([this] { return Game().FindPicture("FoodStandBlink.png"); }, 4));
    // The blink has to end as well as begin, so its picture must be gone again within a shorter
    // limit.
    EXPECT_TRUE(Game().RunUntil([this] { return !Game().FindPicture("FoodStandBlink.png"); }, 1));
}

TEST_F(LevelMap, TheCursorStaysInViewOverTheWholeMap) {
    Open(OnComputer());
    for (int level = 1; level <= kLevelCount; ++level) {
        // Fatal, since one wrong step would put every later one off. Cursor gives 0 when the hand
        // is off screen, so this also proves that the map scrolls along.
        ASSERT_EQ(Cursor(), level);
        Type({Key::Up});
    }
    for (int level = kLevelCount; level >= 1; --level) {
        ASSERT_EQ(Cursor(), level);
        Type({Key::Down});
    }
    // The last press of each loop is made at an end of the map, 105 and 1, and must leave the
    // cursor there.
    EXPECT_EQ(Cursor(), 1);
}

TEST_F(LevelMap, OnAPhoneTheKeysStartAtTheLevelInViewAndNeverLeaveTheMap) {
    Open(OnPhone(SavedGame{.levelsWon = kLevelCount}));
    const auto inView = [this](int level) { return Game().FindText(std::to_string(level)) && GroundCoversTheScreen(); };
    // The map opens at the last level, so all three presses push against its end.
    Type({Key::Up, Key::Up, Key::Up});
    EXPECT_TRUE(inView(kLevelCount));
    Type({Key::Enter});
    EXPECT_THAT(Game().Payloads(events::kAnalyticsLevelClick), ElementsAre("105|100%"));
    Type({Key::Back});
    // Goes down to level 16, the lowest above the first zone; the steps near the bottom are tried
    // after the drag below.
    for (int level = kLevelCount - 1; level > kLevelsPerZone; --level) {
        Type({Key::Down});
        ASSERT_TRUE(inView(level)) << level;
    }

    // After a drag to the bottom of the map, a jump to the zone below would show what lies under it.
    while (!Game().FindText("1")) {
        Game().Drag(VisibleArea().Center(), {0, 250}, /*steps=*/1);
    }
    Type({Key::Down});
    EXPECT_TRUE(GroundCoversTheScreen());
    // As many presses as there are levels reach the top from wherever the key above left the
    // choice.
    for (int press = 0; press < kLevelCount; ++press) {
        Type({Key::Up});
        ASSERT_TRUE(GroundCoversTheScreen()) << press;
    }
    EXPECT_TRUE(inView(kLevelCount));
}

TEST_F(LevelMap, OnAPhoneTheKeysGoOnFromALevelInViewAfterADrag) {
    // Enter opens a level whose button shows between the bars, over ground.
    const auto opensALevelInView = [this](const std::string& story) {
        // Clears earlier payloads, so the list below holds what this one Enter opened.
        Game().ForgetEvents();
        Type({Key::Enter});
        const std::vector<std::string> opened = Game().Payloads(events::kAnalyticsLevelClick);
        // A fatal check leaves just the lambda, so the caller goes on with its steps.
        ASSERT_THAT(opened, testing::SizeIs(1)) << story;
        // Cuts the payload at the bar: "60|100%" gives "60", the text on the button.
        const std::string level = opened[0].substr(0, opened[0].find('|'));
        const Label* number = Game().FindText(level);
        Type({Key::Back});
        ASSERT_TRUE(number) << story << ": level " << level << " is out of view";
        // The button's centre has to lie between the two bars, which are taken to be equally high.
        const float y = number->GetScreenBox().Center().y;
        const float bar = Game().FindPicture("InGameTopUiObjectives.png")->GetScreenBox().size.y;
        EXPECT_TRUE(y > VisibleArea().Bottom() + bar && y < VisibleArea().Top() - bar) << story << ": level " << level;
        EXPECT_TRUE(GroundCoversTheScreen()) << story;
    };
    // The map shows level 60 a quarter up the screen, and each drag moves it 250 points up: one leaves level 51 in
    // view, ten steps up from which lie in the next zone; two leave 52, ten steps down from which lie in the zone
    // below. Ten steps down from 60 lead off the screen within the zone.
    for (const auto& [drags, key] : {std::pair{0, Key::Down}, {1, Key::Up}, {2, Key::Down}}) {
        Open(OnPhone(SavedGame{.levelsWon = 60}));
        std::string story = std::to_string(drags) + " drags";
        for (int drag = 0; drag < drags; ++drag) {
            Game().Drag(VisibleArea().Center(), {0, 250}, /*steps=*/4);
        }
        opensALevelInView(story);
        // The check before this closed its prompt again, so the steps go on from the level it
        // opened.
        for (int step = 0; step < 10; ++step) {
            Type({key});
        }
        opensALevelInView(story + (key == Key::Up ? " and ten steps up" : " and ten steps down"));
    }
}

TEST_F(LevelMap, LeftAndRightFollowTheRowsOfThePath) {
    Open(OnComputer(SavedGame{.levelsWon = 16}));
    // Returns the level under the hand after each press; a number that repeats means the key found
    // nothing further in that direction.
    const auto walk = [this](Key key, int times) {
        std::vector<int> visited;
        for (int i = 0; i < times; ++i) {
            Type({key});
            visited.push_back(Cursor());
        }
        return visited;
    };
    EXPECT_THAT(walk(Key::Left, 1), ElementsAre(16));
    walk(Key::Up, 1);
    // Up led from 16 to 17, and here the path climbs to the left, so Left raises the level until
    // the row ends at 20.
    EXPECT_THAT(walk(Key::Left, 4), ElementsAre(18, 19, 20, 20));
    walk(Key::Up, 2);
    // Two steps up from 20 the path has turned: from 22 to 25 Right raises the level and Left
    // lowers it.
    EXPECT_THAT(walk(Key::Right, 4), ElementsAre(23, 24, 25, 25));
    EXPECT_THAT(walk(Key::Left, 4), ElementsAre(24, 23, 22, 22));
    // Eight steps up from 22 lead to 30, the left end of a row that climbs leftwards again, so
    // Right counts down to 27.
    walk(Key::Up, 8);
    EXPECT_THAT(walk(Key::Left, 1), ElementsAre(30));
    EXPECT_THAT(walk(Key::Right, 4), ElementsAre(29, 28, 27, 27));
}

TEST_F(LevelMap, AfterAWinTheCursorMovesOnIntoTheNextZone) {
    Open(OnComputer(SavedGame{.levelsWon = 14}));
    Me().StartLevel(15, {.board = EasyBoard()});
    // Wins level 15, the last of the first zone, so the next level lies across the border.
    Me().Drop(ColorRed, ColorRed, 3);
    Me().Press("GameContinueText");
    Me().GoToMap();
    EXPECT_EQ(Cursor(), 16);

    // Coming back from the background must not set the cursor back to the level won.
    Game().Minimise(60);
    Game().Frames(2);
    EXPECT_EQ(Cursor(), 16);
}

TEST_F(LevelMap, TwoPlayersGetTheSameBoardThoughASecondPassesBetweenThem) {
    Start(OnComputer(SavedGame{}));
    // The device's clock moves on a second with every reading, so boards drawn from separate
    // readings would be likely to differ.
    Game().GetHost().device.secondsPerReading = 1;
    const LevelTextFile board = DrawLevel(Rows(4, "XAAAAAAAAAX"), {{"[moves]", 9}, {"[score]", 9000}});
    Me().StartLevel(1, {.players = 2, .board = board, .waitOutIntro = false});
    // Makes sure there is a board of four rows to compare, as two empty ones would be equal too.
    EXPECT_EQ(BoardText(Player::Model(1)).size(), 4U);
    EXPECT_EQ(BoardText(Player::Model(1)), BoardText(Player::Model(2)));
}

}  // namespace
}  // namespace crumb
