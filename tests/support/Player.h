#pragma once

#include <optional>
#include <string>

#include "play/QuadsController.h"
#include "support/BoardText.h"
#include "support/Harness.h"

namespace crumb {

/// The store of someone who has played before, and has consented to the ads.
struct SavedGame {
    /// With the helpers and the starter slots that they unlock, but none in stock.
    int levelsWon = 0;
    int percentage = 100;
    int lives = 5;
    int coins = 0;
    bool lessonsDone = true;
    /// Writes whatever else is needed.
    std::function<void(SettingsStore&)> more{};
};

/// The whole game from its real first screen: on a 540 x 960 phone, or the computer variant at 1280 x 720. Without a
/// saved game it is the very first launch.
HarnessOptions OnPhone(const std::optional<SavedGame>& saved = {});
HarnessOptions OnComputer(const std::optional<SavedGame>& saved = {});

struct LevelStart {
    int starter = 0;
    /// Used when the way to the map leads through the main menu.
    int players = 1;
    /// Played in place of the level's file, in its retries too; see DrawLevel.
    LevelTextFile board{};
    /// False returns as soon as the game screen is on stage.
    bool waitOutIntro = true;
};

struct ArcadeStart {
    bool classic = false;
    int level = 1;
    int players = 1;
    bool waitOutIntro = true;
};

/// Finds the way through the game's screens by real touches and keys, in either variant, and also after a restart of
/// the harness. Each call may start from the launch, the main menu or the map. What cannot be done throws.
class Player {
public:
    explicit Player(Harness& game) : m_game(game) {}

    // The front screens.

    /// Gives consent if asked, and waits until the menu's buttons have grown.
    void GoToMenu();
    /// Stays on the map if that is showing.
    void GoToMap(int players = 1);
    /// Drags the map, or on the computer moves the cursor, until the level's button is well in view.
    Node& ScrollTo(int level);
    /// Scrolls to the level's button and taps it.
    void TapLevel(int level);
    void StartLevel(int level, const LevelStart& start = {});
    /// For as long as the subscription is kept, a level that is started from the map gets this board.
    [[nodiscard]] static EventDispatcher::Subscription SwapInBoard(const LevelTextFile& board);
    void StartArcade(const ArcadeStart& start = {});

    /// Waits for the text of the key to show, and taps it.
    void Press(const std::string& textKey);
    bool Sees(const std::string& textKey) const;

    // In a level.

    /// Returns when play or a lesson has begun. The board may still have to settle before the pair shows.
    void WaitOutIntro();
    static QuadsController& Controller(int player = 1);
    static GameModel& Model(int player = 1);
    /// Colours player 1's pair, steers its left block to the column, and holds the drop key until it has landed or the
    /// level has ended.
    void Drop(QuadColors first, QuadColors second, int column);

    /// Runs frames until the condition holds; `what` is for the exception.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, float seconds = 30);

private:
    void TapRow(const std::string& text, const std::string& untilText);

    Harness& m_game;
};

}  // namespace crumb
