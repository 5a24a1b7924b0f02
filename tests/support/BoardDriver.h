#pragma once

#include <optional>
#include <string>

#include "play/TutorialState.h"
#include "support/BoardScreen.h"
#include "support/BoardText.h"
#include "support/Harness.h"

namespace crumb {

struct BoardSetup {
    enum Mode { MapLevel, EndlessArcade, ClassicArcade };

    /// They come before, and so hold over, the usual 3 colours, 50 moves and a score that is out of reach.
    Tags tags{};
    /// The colours of the blocks that a file leaves to chance, in the order in which they are drawn: "RGB". The others
    /// are purple and blue, like a chessboard.
    std::string paint{};
    /// False leaves the colours as the level reader has made them: at random, and without a match.
    bool asDrawn = true;
    Mode mode = MapLevel;
    int arcadeStartLevel = 0;
    int levelId = 4;
    int starter = 0;
};

/// Plays player 1's board on a BoardScreen, by real keys and touches. What never comes to an end throws.
class BoardDriver {
public:
    /// The harness runs BoardScreen::createScene.
    void Attach(Harness& game);

    BoardScreen& Screen() const { return *m_screen; }
    QuadsController& Controller(int player = 1) const { return m_screen->Controller(player); }
    static GameModel& Model(int player = 1);
    static Quad& Cell(int row, int column) { return *Model().GetQuads().at(row).at(column); }
    static std::string Row(int row) { return RowText(Model(), row); }
    static Rows Board() { return BoardText(Model()); }

    /// Loads the level and starts play, without running a frame.
    void Prepare(const Rows& rows, const BoardSetup& setup = {});
    void PrepareFile(const LevelTextFile& lines, const BoardSetup& setup = {});
    /// Prepares, and settles.
    void Load(const Rows& rows, const BoardSetup& setup = {});

    /// Turns the pair clockwise, and then steers its left or lower block as near to the column as it gets.
    void Steer(int column, int turns = 0);
    /// Holds the drop key until the pair has landed.
    void Land();
    /// Colours the pair, steers it and lands it. After one turn the first colour is on top.
    void Drop(QuadColors first, QuadColors second, int column, int turns = 0);
    /// Runs until the pair is back, or the level is won or lost.
    void Settle();
    /// Starts a helper's mode as its button does, and taps the cell.
    void UseHelper(TutorialState mode, int row, int column);

    bool IsOver() const { return m_won || m_lost; }

private:
    static void Paint(const Rows& rows, const std::string& paint);
    void RunUntil(const std::function<bool()>& condition, const std::string& what) const;

    Harness* m_harness = nullptr;
    BoardScreen* m_screen = nullptr;
    bool m_won = false;
    bool m_lost = false;
};

}  // namespace crumb
