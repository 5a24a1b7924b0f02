#pragma once

#include "support/Player.h"

namespace crumb::bench {

/// The game under the harness, with the real renderer in an offscreen window.
class DrawnGame {
public:
    explicit DrawnGame(const SavedGame& saved);

    /// Returns when the frame is finished, with the number of its draw calls.
    int Draw();

    Harness harness;
    Player player{harness};
};

/// Rows of blocks in which nothing matches, and moves enough not to run out.
LevelTextFile FilledBoard(int rowCount);

}  // namespace crumb::bench
