/*
 * Plays the launch and the menu through simulated taps, keys and elapsed time, then checks the
 * texts on screen, the stored values and what the host was asked to do. The launch tests step the
 * clock by hand, since they look at what happens before and around the menu. The menu tests go
 * through Open, which starts the game and moves on to the menu, so they begin with its buttons
 * showing. Many steps build on the focus, panel or level that the step before left behind, so
 * their order matters.
 */
#include "front/MainMenu.h"

#include "board/MultiplayerLocal.h"
#include "foundation/AudioManager.h"
#include "game_screen/GameViewController.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Launch : public PlayerTest {
protected:
    const HeadlessAudio::Sound& Music() { return Game().GetHost().audio.music; }
};

TEST_F(Launch, TheFirstOneSetsThePlayerUpAndWaitsForAnAnswer) {
    Start(OnPhone());
    // A returning player has the menu 5.5 seconds after the start, so after 6 it is the open
    // question that holds the play button back, along with every sound and the banner.
    Game().Seconds(6);
    EXPECT_TRUE(Me().Sees("PrivacyConsentText"));
    EXPECT_FALSE(Me().Sees("PlayButtonText"));
    EXPECT_THAT(Game().GetHost().audio.played, IsEmpty());
    EXPECT_FALSE(Game().GetHost().ads.isAvailable("CQ_banner_1"));

    // The starting values are in the store before the question is answered.
    EXPECT_EQ(Store().GetInt(keys::kLives), 5);
    EXPECT_EQ(Store().GetInt(keys::kFoodStyleSelected), 1);
    EXPECT_EQ(Store().GetInt(keys::kLaunchTimes), 1);
    EXPECT_EQ(AudioManager::GetInstance()->GetMusicVolume(), 25);
    EXPECT_EQ(AudioManager::GetInstance()->GetSoundVolume(), 100);
    EXPECT_TRUE(Game().GetHost().device.screenKeptOn);
}

TEST_F(Launch, EitherAnswerHoldsForTheAdsAndIsNeverAskedForAgain) {
    for (const bool consent : {true, false}) {
        HarnessOptions options = OnPhone();
        // Each answer gets a store file of its own; with a shared one, the second pass would find
        // the first answer and not be asked.
        options.storePath = TemporaryPath(consent ? "yes" : "no");
        Start(options);
        consent ? Game().TapText("Yes") : Game().TapPicture("XButtonNormal.png");

        // The first pass looks at the run in which the answer was given, the second at a restarted
        // one, which has to take it from the store.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_FALSE(Me().Sees("PrivacyConsentText"));
            EXPECT_EQ(Store().GetBool(keys::kPrivacyConsentOn), consent);
            EXPECT_EQ(Game().GetHost().ads.IsRestricted(), !consent);
            Me().GoToMenu();
            Game().Restart();
        }
    }
}

TEST_F(Launch, TheComputerVariantDoesNotAsk) {
    Start(OnComputer());
    EXPECT_FALSE(Me().Sees("PrivacyConsentText"));
    EXPECT_TRUE(Store().GetBool(keys::kPrivacyConsentOn));
}

TEST_F(Launch, ALaterOneKeepsTheLivesAndRestoresEarnedStarterSlots) {
    // No lives left must stay 0 and not go back to the 5 of a first launch. Thirty levels won earn
    // slots 1 and 2, but not 3.
    Start(OnPhone(SavedGame{.levelsWon = 30, .lives = 0}));
    EXPECT_EQ(Store().GetInt(keys::kLives), 0);
    EXPECT_TRUE(Store().GetBool(keys::StarterUnlocked(1)));
    EXPECT_TRUE(Store().GetBool(keys::StarterUnlocked(2)));
    EXPECT_FALSE(Store().GetBool(keys::StarterUnlocked(3)));
}

TEST_F(Launch, JingleMenuAndSongsFollowEachOtherAndKeysWaitForTheMenu) {
    Start(OnPhone(SavedGame{}));
    // None of these may cut the jingle short or act on the menu early: the logo still shows 4.5
    // seconds later.
    Type({Key::Enter, Key::Back, Key::Down});
    Game().Seconds(4.5f);
    EXPECT_EQ(Music().file, "ZoSong.ogg");
    EXPECT_TRUE(Game().FindPicture("zoLogoMainMenu.png"));

    Game().Seconds(1);
    EXPECT_TRUE(Me().Sees("PlayButtonText"));
    EXPECT_EQ(Music().file, "Intro_Music.ogg");
    Game().Seconds(5.6f);
    EXPECT_EQ(Music().file, "Level_Select_Song.ogg");
    EXPECT_TRUE(Music().loop);
}

TEST_F(Launch, LeavingDuringTheIntroStartsTheMapsSongOnce) {
    Start(OnPhone(SavedGame{}));
    Me().GoToMap();
    EXPECT_EQ(Music().file, "Level_Select_Song.ogg");
    Me().GoToMenu();
    // Longer than the 5.6 seconds after which the menu's intro music gives way to the song, so a
    // change still pending from the first visit would start the song a second time and raise the
    // count to 2.
    Game().Seconds(8);
    Me().GoToMap();
    EXPECT_EQ(Game().GetHost().audio.TimesPlayed("Level_Select_Song.ogg"), 1);
}

TEST_F(Launch, TheLauncherShortcutStartsTheArcadeInPlaceOfTheMenu) {
    Start(OnPhone(SavedGame{}));
    // Sent while the intro still runs; once it would have ended, the game screen is there in place
    // of the menu.
    SendEvent(events::kQuickActionLoadArcade);
    Game().Seconds(5);
    EXPECT_TRUE(Stage().FindRunning<GameViewController>());
    EXPECT_TRUE(Player::Model().IsArcadeMode());
    EXPECT_FALSE(Player::Model().IsClassicArcadeMode());
}

class Title : public PlayerTest {
protected:
    void Open(const HarnessOptions& options) {
        Start(options);
        Me().GoToMenu();
    }
    // Labels of any scene but the running one are left out, so a test can list exactly what the
    // menu shows, in order.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Label* label : Game().AllOnScreen<Label>()) {
            if (label->GetScene() == Stage().GetRunningScene()) {
                texts.push_back(label->GetText());
            }
        }
        return texts;
    }
    /// Row by row, the right one first.
    std::vector<Node*> Arrows() { return Game().FindPictures("arrow.png"); }
};

TEST_F(Title, AReturningPlayerHasNoHandAndCanStillQuitOrStay) {
    Open(OnPhone(SavedGame{.levelsWon = 3}));
    EXPECT_FALSE(Game().FindPicture("HandPointing.png"));

    Type({Key::Back});
    EXPECT_THAT(Texts(), ElementsAre("Exit?", "Yes"));
    Type({Key::Enter});
    EXPECT_THAT(Texts(), ElementsAre("Play", "Arcade", "Unlocks", "Leaderboards")) << "the focus starts on the X";
    Type({Key::Back, Key::Back});
    EXPECT_FALSE(Engine::Get().IsQuitRequested());

    // The panel is closed at this point. Back opens it with the focus on the X, Up moves to "Yes",
    // and Enter then quits.
    Type({Key::Back, Key::Up, Key::Enter});
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(Title, TheArcadeLevelWrapsAndIsKeptButTheModeIsNot) {
    Open(OnPhone(SavedGame{}));
    Game().TapText("Arcade");
    EXPECT_THAT(Texts(), ElementsAre("Start", "lvl 1", "normal"));
    // Arrows 0 and 1 are the level's right and left, 2 and 3 the mode's. One step left from level
    // 1 wraps to 20, and one step left from normal gives classic.
    Game().Tap(*Arrows()[1]);
    Game().Tap(*Arrows()[3]);
    EXPECT_THAT(Texts(), ElementsAre("Start", "lvl 20", "classic"));
    // One step right wraps from 20 to 1, and a tap on the text itself steps on to 2, the level
    // that must still be there when the panel opens again.
    Game().Tap(*Arrows()[0]);
    Game().TapText("lvl 1");

    Game().TapPicture("XButtonNormal.png");
    EXPECT_THAT(Arrows(), IsEmpty());
    Game().TapText("Arcade");
    EXPECT_THAT(Texts(), ElementsAre("Start", "lvl 2", "normal"));
}

TEST_F(Title, OnAPhoneAConfirmDoesWhatATapDoesAndTheFocusSkipsHiddenButtons) {
    Open(OnPhone(SavedGame{}));
    Type({Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter});
    EXPECT_THAT(Game().GetHost().java.calls, testing::Contains("showLeaderboards"));

    // Two steps up lead from the leaderboards to the arcade. The first Enter opens it, and the
    // second raises the level from 1 to 2, as a tap on it does.
    Type({Key::Up, Key::Up, Key::Enter, Key::Enter});
    EXPECT_THAT(Texts(), ElementsAre("Start", "lvl 2", "normal"));
    Type({Key::Down, Key::Down, Key::Enter});
    EXPECT_TRUE(Me().Sees("PlayButtonText"));
}

TEST_F(Title, TheSmallButtonsOpenTheAchievementsAndTheStorePage) {
    Open(OnPhone(SavedGame{}));
    Game().TapPicture("AchivementsButton.png");
    Game().TapPicture("RateButton.png");
    EXPECT_THAT(Game().GetHost().java.calls, testing::Contains("showAchievements"));
    EXPECT_THAT(Game().GetHost().device.links, ElementsAre(config::kStorePageLink));
}

TEST_F(Title, TheComputerAsksHowManyPlayAndForgetsItOnTheWayBack) {
    Open(OnComputer());
    Type({Key::Enter, Key::Down, Key::Right});
    EXPECT_THAT(Texts(), ElementsAre("Start", "2p", "Unlocks", "Settings"));
    EXPECT_TRUE(MultiplayerLocal::GetInstance()->GetMultiplayerActive());

    // Back closes the panel, which also ends the choice of two players, so the arcade opened next
    // starts at "1p".
    Type({Key::Back, Key::Down, Key::Enter});
    EXPECT_THAT(Texts(), ElementsAre("Start", "1p", "normal", "lvl 1"));
    EXPECT_FALSE(MultiplayerLocal::GetInstance()->GetMultiplayerActive());
}

TEST_F(Title, NudgedAndBobbingArrowsStayBesideTheirButtons) {
    Open(OnComputer());
    Type({Key::Down, Key::Enter});
    // Both are right arrows, in different rows. Taking one's position from the other's cancels the
    // movement they share and leaves the nudge alone.
    const Node& nudged = *Arrows()[0];
    const Node& other = *Arrows()[2];
    const float x = other.X();
    for (int press = 0; press < 101; ++press) {
        Game().KeyDown(Key::Right);
        Game().KeyUp(Key::Right);
        // Presses that come before the last nudge has run out must not add up: even after 101 of
        // them the arrow is at most 10 away.
        EXPECT_LE(nudged.X() - other.X(), 10.01f);
    }
    // With time to settle, both must be back where they began; a small error kept from each press
    // would show here as a drift.
    Game().Frames(101);
    EXPECT_NEAR(other.X(), x, 0.01f);
    EXPECT_NEAR(nudged.X(), x, 0.01f);
}

TEST_F(Title, NoButtonIsCutOffOrCoversAnotherOnAnyScreen) {
    for (const Vec2 window : {Vec2{540, 960}, Vec2{600, 800}, Vec2{444, 962}, Vec2{420, 980}, Vec2{1280, 720}}) {
        // Only 1280 x 720 is wider than tall, so it alone runs the computer variant.
        HarnessOptions options = window.x > window.y ? OnComputer() : OnPhone(SavedGame{});
        options.window = window;
        options.ads = false;
        Open(options);
        Game().Seconds(1);
        for (const bool arcade : {false, true}) {
            if (arcade) {
                Game().TapText("Arcade");
            }
            // The logo counts as a box too, so no button may cover it either.
            std::vector<Rect> boxes{Game().FindPicture("CQLogo.png")->GetScreenBox()};
            for (const MenuItem* button : Game().AllOnScreen<MenuItem>()) {
                boxes.push_back(button->GetScreenBox());
            }
            for (const Rect& box : boxes) {
                EXPECT_TRUE(VisibleArea().Contains(box.origin) && VisibleArea().Contains(box.origin + box.size));
                // Each box overlaps itself, so a count of 1 means that it meets no other.
                EXPECT_EQ(std::ranges::count_if(boxes, [&](const Rect& other) { return other.Overlaps(box); }), 1)
                    << window.x << " x " << window.y;
            }
        }
    }
}

}  // namespace
}  // namespace crumb
