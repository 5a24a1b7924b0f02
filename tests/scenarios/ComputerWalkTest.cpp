/*
 * Plays through the computer version's menus, a level and a two-player arcade start, once by
 * keyboard and once by controller. Use() sends a list of controls to the device under test, and
 * HandIsAt() reads the focus back from the hand drawn on the screen. Each list starts from where
 * the last one left the hand, so a stroke added or dropped shifts what all later ones in that test
 * act on.
 */
#include "foundation/InputCommand.h"
#include "front/LevelSelectionScreenViewController.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

enum class Input { Keyboard, Controller };

// One action on both devices: kConfirm, for example, is Enter on the keyboard and
// commands::kRotate on the controller.
struct Control {
    Key key;
    commands::Text button;
};
constexpr Control kUp{Key::Up, commands::kUp};
constexpr Control kDown{Key::Down, commands::kDown};
constexpr Control kLeft{Key::Left, commands::kLeft};
constexpr Control kRight{Key::Right, commands::kRight};
constexpr Control kConfirm{Key::Enter, commands::kRotate};
constexpr Control kBack{Key::Back, commands::kBack};
constexpr Control kPause{Key::Pause, commands::kStart};

/// Every screen, without the mouse.
class ComputerWalk : public PlayerTest, public testing::WithParamInterface<Input> {
protected:
    void SetUp() override {
        Start(OnComputer(SavedGame{.levelsWon = 30, .coins = 900}));
        Game().Seconds(5.5f);
    }
    void Use(std::initializer_list<Control> controls) {
        for (const Control& control : controls) {
            // Use() adds no waiting of its own between strokes; where a screen needs time, the
            // test lets it pass between two calls.
            GetParam() == Input::Keyboard ? Game().Stroke(control.key) : Game().PadButton(1, control.button);
        }
    }
    /// The frontmost hand is near enough to the thing to be taken for pointing at it.
    bool HandIsAt(const Node* node) {
        const Node* hand = Game().FindPicture("HandPointing.png");
        if (!hand || !node) {
            return false;
        }
        // From the node's center to the hand's, with y growing upwards. A hand 40 wide and 60 high
        // counts when it is less than 120 to either side, less than 15 above and less than 60
        // below.
        const Vec2 offset = hand->GetScreenBox().Center() - node->GetScreenBox().Center();
        return std::abs(offset.x) < 3 * hand->Width() && offset.y < hand->Height() / 4 && offset.y > -hand->Height();
    }
    bool HandIsAt(const std::string& text) { return HandIsAt(Game().FindText(text)); }
};

TEST_P(ComputerWalk, ThroughTheUnlocksAndTheSettingsAndOut) {
    Use({kDown, kDown});
    EXPECT_TRUE(HandIsAt("Unlocks"));
    Use({kConfirm, kRight});
    Game().Seconds(1.2f);
    Use({kDown, kDown, kDown, kConfirm, kConfirm});
    Game().Frames(2);
    Use({kConfirm, kBack});
    EXPECT_EQ(Store().GetInt(keys::kFoodStyleSelected), FoodStyleNeon);

    Use({kDown});
    EXPECT_TRUE(HandIsAt("Settings"));
    Use({kConfirm, kRight, kBack});
    EXPECT_EQ(Store().GetInt(keys::kMusicVolume), 30);

    Use({kBack});
    EXPECT_TRUE(HandIsAt(Game().FindPicture("XButtonNormal.png")));
    Use({kUp, kConfirm});
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_P(ComputerWalk, OverTheMapAndThroughTheStoreIntoALevelAndBack) {
    const auto swap = Player::SwapInBoard(EasyBoard());
    Use({kConfirm, kConfirm});
    Game().Seconds(0.6f);
    Use({kUp});
    // SetUp's save has 30 levels won, so the next one to play is 31.
    EXPECT_TRUE(HandIsAt("31"));
    Use({kConfirm});
    EXPECT_TRUE(HandIsAt("Start"));
    Use({kUp, kLeft, kConfirm, kDown});
    EXPECT_TRUE(HandIsAt("246"));
    Use({kConfirm});
    EXPECT_TRUE(Game().FindPicture("SelectSquare.png")) << "the stroke that bought it must not put it back";
    Use({kDown, kConfirm});
    EXPECT_EQ(Store().GetInt(keys::PowerUpStock(1)), 5);
    EXPECT_EQ(Game().Count(events::kAnalyticsLevelClick), 1);

    // The pause is pressed only once the intro is over and a pair shows.
    Me().WaitOutIntro();
    Me().WaitUntil([] { return Player::Controller().IsPairVisible(); }, "the starter to land");
    Use({kPause});
    EXPECT_TRUE(Me().Sees("PauseText"));
    Use({kConfirm, kBack});
    EXPECT_TRUE(HandIsAt("Stay"));
    Use({kDown, kConfirm});
    ASSERT_TRUE(LevelSelectionScreenViewController::IsRunningScene());
    EXPECT_FALSE(Me().Sees("MenuPromptStartLevelText"));
    // The level was left unwon, so the hand is back on the same one.
    EXPECT_TRUE(HandIsAt("31"));

    Use({kBack, kBack});
    EXPECT_TRUE(HandIsAt("Play"));
}

TEST_P(ComputerWalk, IntoAClassicArcadeGameForTwo) {
    Use({kDown, kConfirm, kLeft, kDown, kConfirm, kDown, kLeft});
    EXPECT_TRUE(HandIsAt("lvl 20"));
    Use({kUp, kUp, kUp, kConfirm});
    Me().WaitOutIntro();
    EXPECT_TRUE(Player::Model(2).IsClassicArcadeMode());
    // The model counts levels from zero: what the menu shows as "lvl 20" is 19 here.
    EXPECT_EQ(Player::Model(2).GetArcadeModeManager()->GetCurrentLevel(), 19);
}

// The lambda's text ends each test's name, so a failure tells which device it was.
INSTANTIATE_TEST_SUITE_P(With, ComputerWalk, testing::Values(Input::Keyboard, Input::Controller),
                         [](const auto& walk) { return walk.param == Input::Keyboard ? "Keyboard" : "Controller"; });

}  // namespace
}  // namespace crumb
