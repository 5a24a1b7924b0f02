#pragma once

#include <string>

#include "foundation/ZoUtils.h"

namespace crumb::bot {

/// One game of a map level, from a launch of its own.
struct Trial {
    int level = 1;
    unsigned seed = 0;
    /// Played in place of the level's own file.
    LevelTextFile file{};
    bool blind = false;
    bool casual = false;
};

struct TrialResult {
    bool won = false;
    int score = 0;
};

/// Goes straight to the game screen, with the lessons done. The same trial gives the same result. Throws when the game
/// gets stuck or logs an error.
TrialResult Play(const Trial& trial);

}  // namespace crumb::bot
