#pragma once

#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace crumb {

/// A test of the whole game, started with OnPhone or OnComputer.
class PlayerTest : public GameTest {
protected:
    Player Me() { return Player(Game()); }

    void Type(std::initializer_list<Key> strokes) {
        for (const Key key : strokes) {
            Game().Stroke(key);
        }
    }

    /// The options with a store that outlasts a restart.
    HarnessOptions Kept(HarnessOptions options) {
        options.storePath = TemporaryPath("store");
        return options;
    }

    /// Dropping two reds in column 3 wins this board, at 100 %.
    static LevelTextFile EasyBoard() {
        return DrawLevel({"XRREEEEGYGX"}, {{"[moves]", 5}, {"[destroy_red]", 3}, {"[scorePercentage]", 10}});
    }
    /// Any drop loses this one.
    static LevelTextFile HopelessBoard() {
        return DrawLevel({"XREEEEEEEEX"}, {{"[moves]", 1}, {"[score]", 9000}, {"[scorePercentage]", 9000}});
    }
};

}  // namespace crumb
