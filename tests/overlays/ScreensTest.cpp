/*
 * Opens the pause, settings and unlocks screens over a running game and works them by touch, keys
 * and controller. One fixture template launches the game, pushes the screen under test and sends
 * the strokes; the tests then read the screen, the stored values, the sounds and the reported
 * events. Much of it is about order: which layer a back press closes first, whether a stroke acts
 * once, and what stays out of reach while an offer is open or a page is turning.
 */
#include <cmath>
#include <functional>
#include <type_traits>

#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "overlays/PauseScreenViewController.h"
#include "overlays/SettingsScreenViewController.h"
#include "overlays/UnlocksScreenViewController.h"
#include "support/AdsTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;

const HarnessOptions kComputer{.window = {1280, 720}, .build = {.computer = true}};

template <class Screen>
class ScreenTest : public AdsTest {
protected:
    // Sets music to 25 and sound to 100, the starting point for the volumes the tests expect. This
    // does not store them: the stored music volume still reads 0 until a control changes it.
    void Launch(const HarnessOptions& options = {}) {
        Start(options);
        AudioManager::GetInstance()->SetVolume(25, 100);
    }
    void Open() {
        // The pause screen's `createScene` takes the places of its buttons and the others' takes
        // nothing, so the branch must be chosen at compile time; a plain `if` would not compile
        // for every screen.
        if constexpr (std::is_same_v<Screen, PauseScreenViewController>) {
            const Vec2 corner = VisibleArea().Center() + Vec2(100);
            ZoUtils::SetPauseButtonYPosition(corner.y);
            Stage().PushScene(Screen::createScene({.pause = corner - Vec2(40, 0), .back = corner, .scale = 0.75f}));
        } else {
            Stage().PushScene(Screen::createScene());
        }
        Game().Frames(2);
    }
    static bool IsOpen() { return Stage().FindRunning<Screen>() != nullptr; }

    void Type(std::initializer_list<Key> strokes) {
        for (const Key key : strokes) {
            Game().Stroke(key);
        }
    }
    void Press(std::initializer_list<commands::Text> buttons) {
        for (const commands::Text button : buttons) {
            Game().PadButton(1, button);
        }
    }
    int TimesPlayed(const std::string& sound) { return Game().GetHost().audio.TimesPlayed(sound); }
};

using Pause = ScreenTest<PauseScreenViewController>;

TEST_F(Pause, AVisitToTheSettingsLeavesItPaused) {
    Launch();
    Open();
    Game().TapPicture("Settings.png");
    EXPECT_TRUE(SettingsScreenViewController::IsRunningScene());
    Type({Key::Back});
    EXPECT_TRUE(Game().FindText("Paused"));

    Game().TapPicture("Pause.png");
    EXPECT_FALSE(IsOpen());
    // Opening, the visit to the settings and resuming give two reports in all, so coming back from
    // the settings must not count as a new pause.
    EXPECT_THAT(Game().Payloads(events::kAnalyticsPausePressed), ElementsAre("0", "1"));
    EXPECT_EQ(TimesPlayed("PausedSound.mp3"), 2);
}

TEST_F(Pause, KeysAndButtonsResumeOrFollowTheFocus) {
    Launch(kComputer);
    for (const Key key : {Key::Back, Key::Pause, Key::Space}) {
        Open();
        Type({key});
        EXPECT_FALSE(IsOpen());
    }
    for (const commands::Text button : {commands::kBack, commands::kStart, commands::kRotate}) {
        Open();
        Press({button});
        EXPECT_FALSE(IsOpen()) << button;
    }

    Open();
    Type({Key::Right, Key::Enter});
    EXPECT_TRUE(SettingsScreenViewController::IsRunningScene());
    // Back returns to the pause screen, and the confirming button opens the settings again because
    // the focus is still on their button.
    Press({commands::kBack, commands::kRotate});
    EXPECT_TRUE(SettingsScreenViewController::IsRunningScene()) << "the focus is kept";
}

TEST_F(Pause, TheReleaseOfTheButtonThatResumedDoesNotReachTheGame) {
    Launch(kComputer);
    Open();
    Game().Pad(1, commands::kButtonPressed, commands::kRotate);
    // The press has already closed the screen. Its release is queued by hand and must be
    // swallowed, or the game would take it as a command of its own; any command that comes through
    // fails the test.
    ZoUtils::QueueInput(1, "ControllerEvent_buttonReleased|rotate");
    ForEachCommand(ZoUtils::CheckInputs(1), [](const std::string& name, const std::string&) { ADD_FAILURE() << name; });
}

using Settings = ScreenTest<SettingsScreenViewController>;

TEST_F(Settings, AVolumeFollowsTheFingerAndIsStoredWhenItLifts) {
    Launch();
    Open();
    const std::vector<Slider*> sliders = Game().AllOnScreen<Slider>();
    // `part` runs from 0 at the slider's left end to 1 at its right: 0.25 lies a quarter of the
    // width left of the centre.
    const auto at = [](const Slider* slider, float part) {
        return slider->GetScreenBox().Center() + Vec2{(part - 0.5f) * slider->Width(), 0};
    };

    Game().TouchDown(at(sliders[0], 0.25f));
    // The extra 0.002 keeps a rounding error in the position from giving 59.
    Game().TouchMove(at(sliders[0], 0.602f));
    EXPECT_EQ(AudioManager::GetInstance()->GetMusicVolume(), 60);
    EXPECT_TRUE(Game().FindText("60%"));
    // Dragging changes the volume that is heard, but only lifting the finger stores it.
    EXPECT_EQ(Store().GetInt(keys::kMusicVolume), 0);
    Game().TouchUp();
    EXPECT_EQ(Store().GetInt(keys::kMusicVolume), 60);

    Game().Tap(at(sliders[1], 0.502f));
    EXPECT_EQ(Store().GetInt(keys::kSoundVolume), 50);
    // Letting go of the sound slider plays one sample, already at the new volume.
    EXPECT_EQ(TimesPlayed("ShiftColor.mp3"), 1);
    EXPECT_EQ(Game().GetHost().audio.played.back().volume, 0.5f);
}

TEST_F(Settings, OnAPhoneTheKeysStayWithTheMusic) {
    Launch();
    Open();
    // Down has nowhere to go here, so Left takes the music from 25 to 20 and the sound stays at
    // 100.
    Type({Key::Down, Key::Left});
    EXPECT_EQ(Store().GetInt(keys::kMusicVolume), 20);
    EXPECT_EQ(AudioManager::GetInstance()->GetSoundVolume(), 100);
}

TEST_F(Settings, AControllerReachesTheVolumesAndTheCredits) {
    Launch(kComputer);
    Open();
    // Music goes from 25 to 30. Sound is already at 100, so Right adds nothing and Left gives 95;
    // without the upper limit it would end at 100 again. The last Left falls on the credits and
    // changes no volume.
    Press({commands::kRight, commands::kDown, commands::kRight, commands::kLeft, commands::kDown, commands::kLeft});
    EXPECT_EQ(Store().GetInt(keys::kMusicVolume), 30);
    EXPECT_EQ(Store().GetInt(keys::kSoundVolume), 95);

    Press({commands::kRotate});
    EXPECT_TRUE(Game().FindPicture("CQLogo.png"));
    EXPECT_FALSE(Game().FindPicture("HandPointing.png"));
    Press({commands::kBack});
    EXPECT_TRUE(Game().FindPicture("HandPointing.png"));
    Press({commands::kBack});
    EXPECT_FALSE(IsOpen());
}

TEST_F(Settings, TheXLeavesTheCreditsFirstAndThenTheScreen) {
    Launch();
    Store().SetString(keys::kNotificationId, "device-7");
    Open();
    Game().TapText("Credits");
    EXPECT_TRUE(Game().FindText("device-7"));
    EXPECT_FALSE(Game().FindText("Music"));

    Game().TapPicture("XButtonNormal.png");
    EXPECT_TRUE(Game().FindText("Music"));
    Game().TapPicture("XButtonNormal.png");
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Game().Payloads(events::kAnalyticsSettingsPressed), ElementsAre("0", "1"));
}

TEST_F(Settings, TheConsentToggleFreezesTheScreenUntilBackIsPressed) {
    Launch();
    Open();
    Game().TapText("GDPR on");
    // From here until the key press the screen must ignore touches: the X does not close it and
    // the slider stays at 25%.
    Game().TapText("GDPR off");
    Game().TapPicture("XButtonNormal.png");
    Game().Tap(*Game().AllOnScreen<Slider>().at(0));
    EXPECT_TRUE(Store().GetBool(keys::kPrivacyConsentOn));
    EXPECT_TRUE(Game().FindText("25%"));

    Type({Key::Backspace});
    EXPECT_FALSE(IsOpen());
}

class Unlocks : public ScreenTest<UnlocksScreenViewController> {
protected:
    void OpenStyles() {
        Open();
        Game().TapPicture("arrow.png");
        Game().Seconds(1.2f);
    }
    /// From the top down: "+" for unlocked and "-" for locked.
    std::string Statuses() {
        // Labels with other texts add nothing, so the string's length is the number of statuses on
        // screen.
        std::string statuses;
        for (const Label* label : Game().AllOnScreen<Label>()) {
            statuses += label->GetText() == "Unlocked" ? "+" : label->GetText() == "Locked" ? "-" : "";
        }
        return statuses;
    }
    // Both pictures must be on screen, as neither result is checked for null.
    bool IsMarked(const std::string& picture) {
        return Game().FindPicture("SelectSquare.png")->GetPosition() == Game().FindPicture(picture)->GetPosition();
    }
    static int Chosen() { return Store().GetInt(keys::kFoodStyleSelected); }
    /// 1 while the helpers show, 2 while the styles do, and 0 on the way between them.
    int Page() {
        // The caption is missing on the helpers' page and centred on the styles' page. Anywhere
        // else it is still sliding, hence the 0; the one unit of tolerance is for rounding.
        const Label* caption = Game().FindText("Food styles");
        if (!caption) {
            return 1;
        }
        return std::abs(caption->GetScreenBox().Center().x - VisibleArea().Center().x) < 1 ? 2 : 0;
    }
    /// Long enough for the pages to turn.
    void TapTheArrow() {
        Game().TapPicture("arrow.png");
        Game().Seconds(1.2f);
    }
    // Goes by the price, so a test that uses this must never hold exactly 500 coins, which would
    // show the same text.
    bool OfferShows() { return Game().FindText("500") != nullptr; }
};

TEST_F(Unlocks, TheFirstPageShowsWhatIsEarnedAndComesBackWhereItWas) {
    Launch();
    Store().SetBool(keys::HelperUnlocked(3), true);
    Store().SetBool(keys::StarterUnlocked(1), true);
    Open();
    const Rect before = Game().FindText("Helpers")->GetScreenBox();
    // Four helpers come first and then three starters, so helper 3 is the third sign and starter 1
    // the fifth.
    EXPECT_EQ(Statuses(), "--+-+--");

    // The second key comes while the pages still move.
    Type({Key::Right, Key::Left});
    Game().Seconds(1);
    // Three signs mean the styles' page: Left was ignored during the turn. Had it counted, the
    // seven signs of the first page would be back.
    EXPECT_EQ(Statuses(), "---");
    Game().TapPicture("arrow.png");
    Game().Seconds(1);
    // Compared exactly, so that a turn there and back may not shift the page at all.
    EXPECT_EQ(Game().FindText("Helpers")->GetScreenBox().origin, before.origin);

    Launch(kComputer);
    Open();
    EXPECT_EQ(Statuses(), "---") << "no helpers here";
}

TEST_F(Unlocks, OnlyAnEarnedStyleCanBeChosen) {
    Launch();
    Store().SetInt(keys::kFoodStyleSelected, 1);
    Store().SetBool(keys::kConceptFood, true);
    OpenStyles();
    // Outlined food is not earned, so neither the tap nor the keys may move the mark from the
    // default style.
    Game().TapPicture("OutlineCollection.png");
    Type({Key::Down, Key::Enter});
    EXPECT_TRUE(IsMarked("DefaultCollection.png"));
    EXPECT_EQ(TimesPlayed("Conveir.mp3"), 1);

    Game().TapPicture("ConceptCollection.png");
    EXPECT_TRUE(IsMarked("ConceptCollection.png"));
    EXPECT_EQ(Chosen(), 3);
}

TEST_F(Unlocks, NeonIsBoughtWithOneStrokeAndChosenWithTheNext) {
    for (const bool byController : {false, true}) {
        const auto confirm = [&] { byController ? Press({commands::kRotate}) : Type({Key::Enter}); };
        Launch(kComputer);
        Store().SetInt(keys::kCoins, 700);
        OpenStyles();
        // Three strokes reach neon; the fourth shows that the focus stops at the last style and
        // does not wrap round.
        Type({Key::Down, Key::Down, Key::Down, Key::Down});
        // The first stroke opens the offer, the second pays 500 of the 700 coins, and only the
        // third selects the style. A stroke that did two of these at once would fail one of the
        // checks between.
        confirm();
        EXPECT_TRUE(Game().FindText("700"));

        confirm();
        EXPECT_EQ(inventory::Coins(), 200);
        EXPECT_EQ(Statuses(), "--+");
        EXPECT_EQ(Chosen(), 0);
        confirm();
        EXPECT_EQ(Chosen(), 4);
    }
}

TEST_F(Unlocks, WhileTheNeonOfferIsOpenNothingBehindItAnswers) {
    for (const Vec2 window : {Vec2{540, 960}, Vec2{720, 1600}, Vec2{1440, 3200}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Launch({.window = window});
        Store().SetInt(keys::kCoins, 700);
        Store().SetInt(keys::kFoodStyleSelected, 2);
        Store().SetBool(keys::kOutlinedFood, true);
        OpenStyles();

        // Opened on the styles' page, by a tap.
        Game().TapPicture("NeonCollection.png");
        for (const char* style :
             {"DefaultCollection.png", "OutlineCollection.png", "ConceptCollection.png", "NeonCollection.png"}) {
            // The backmost: the offer shows neon's picture too.
            Game().Tap(*Game().FindPictures(style).at(0));
        }
        TapTheArrow();
        Type({Key::Left, Key::Up});
        // Time for a wrongly started turn to show itself; without the wait the page might not have
        // moved yet.
        Game().Seconds(1.2f);
        EXPECT_EQ(Page(), 2);
        EXPECT_EQ(Chosen(), 2);
        ASSERT_TRUE(OfferShows());
        Game().TapPicture("XButtonNormal.png");
        EXPECT_FALSE(OfferShows());

        // Opened on the helpers' page, by the keys that had focused neon on the other.
        Type({Key::Down, Key::Down, Key::Down, Key::Left});
        Game().Seconds(1.2f);
        ASSERT_EQ(Page(), 1);
        Type({Key::Enter});
        ASSERT_TRUE(OfferShows());
        TapTheArrow();
        Type({Key::Right});
        Game().Seconds(1.2f);
        EXPECT_EQ(Page(), 1);

        Game().TapText("500");
        EXPECT_TRUE(Store().GetBool(keys::kNeonFood));
        EXPECT_FALSE(OfferShows());
        // With the offer gone the arrow has to work again, in both directions.
        TapTheArrow();
        EXPECT_EQ(Page(), 2);
        TapTheArrow();
        EXPECT_EQ(Page(), 1);
    }
}

TEST_F(Unlocks, WhileTheNeonOfferIsOpenAControllerTurnsNoPage) {
    Launch(kComputer);
    Store().SetInt(keys::kCoins, 700);
    OpenStyles();
    Press({commands::kDown, commands::kDown, commands::kDown, commands::kRotate});
    ASSERT_TRUE(OfferShows());
    // Neither may get through: Left would turn the page, and Up would move the focus, so that the
    // later press would not choose neon.
    Press({commands::kLeft, commands::kUp});
    TapTheArrow();
    EXPECT_EQ(Page(), 2);

    Press({commands::kRotate});
    EXPECT_TRUE(Store().GetBool(keys::kNeonFood));
    Press({commands::kRotate});
    EXPECT_EQ(Chosen(), 4) << "the focus stayed on neon";
    Press({commands::kLeft});
    Game().Seconds(1.2f);
    EXPECT_EQ(Page(), 1);
    TapTheArrow();
    EXPECT_EQ(Page(), 2);
}

TEST_F(Unlocks, BackClosesTheNeonOfferFirstAndThenTheScreen) {
    Launch();
    // One coin short of the price, so tapping it buys nothing and leaves the offer for Back to
    // close.
    Store().SetInt(keys::kCoins, 499);
    OpenStyles();
    Game().TapPicture("NeonCollection.png");
    EXPECT_FALSE(Game().FindPicture("GoldPile.png"));
    Game().TapText("500");
    EXPECT_FALSE(Store().GetBool(keys::kNeonFood));

    Type({Key::Back});
    EXPECT_FALSE(Game().FindText("500"));
    Game().TapPicture("DefaultCollection.png");
    EXPECT_EQ(Chosen(), 1);
    Type({Key::Back});
    EXPECT_FALSE(IsOpen());
}

TEST_F(Unlocks, TheBannerStaysHiddenThoughItArrivesLateAndTheNeonOfferComesAndGoes) {
    Launch();
    Store().SetInt(keys::kCoins, 700);
    OpenStyles();
    // The plugin starts only once the screen is open, so the banner arrives late and must still
    // stay hidden.
    Ads().StartPlugin(/*consentGiven=*/true);
    Game().Frames();
    // Buying comes last: once neon is owned, tapping its picture no longer opens the offer.
    const std::function<void()> closings[] = {[this] { Game().TapPicture("XButtonNormal.png"); },
                                              [this] { Type({Key::Back}); }, [this] { Game().TapText("500"); }};
    for (const auto& close : closings) {
        Game().TapPicture("NeonCollection.png");
        EXPECT_FALSE(BannerShows());
        close();
        Game().Frames();
        EXPECT_FALSE(BannerShows());
    }
    EXPECT_TRUE(Store().GetBool(keys::kNeonFood));
    EXPECT_TRUE(IsOpen());
}

TEST_F(Unlocks, EarlierVisitsLeaveNoListenerBehind) {
    Launch();
    for (int visit = 0; visit < 2; ++visit) {
        Open();
        Game().TapPicture("XButtonNormal.png");
    }
    Open();
    inventory::AddCoins(5);
    // A listener left by each of the two earlier visits would play the sound again, making three.
    EXPECT_EQ(TimesPlayed("coinsSound.mp3"), 1);
    EXPECT_TRUE(Game().FindText("5"));
}

}  // namespace
}  // namespace crumb
