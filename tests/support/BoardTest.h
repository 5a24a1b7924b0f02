#pragma once

#include "foundation/Events.h"
#include "support/BoardDriver.h"
#include "support/GameTest.h"

namespace crumb {

/// A test of the rules, on a board without the game screen around it.
class BoardTest : public GameTest, public BoardDriver {
protected:
    void SetUp() override { StartBoard(); }

    /// Starts over, for a test that needs other options.
    void StartBoard(HarnessOptions options = {}) {
        options.firstScene = BoardScreen::createScene;
        Attach(Start(std::move(options)));
    }

    int TimesPlayed(const std::string& sound) { return Game().GetHost().audio.TimesPlayed(sound); }

    /// Uses up a move with burnt toast, which matches nothing, and settles.
    void PassTurn(int column) {
        Drop(ColorBlack, ColorBlack, column);
        Settle();
    }

    static void ExpectSoundBoard() { EXPECT_THAT(FindFlawsAtRest(Model()), testing::IsEmpty()); }
};

}  // namespace crumb
