#pragma once

#include <optional>
#include <string>

#include "game_screen/ScreenLayout.h"

namespace crumb {

// What a finished level leaves in the store and with the game services. The percentages are the level map's to keep.

/// The level's best percentage, 0 to 100 whatever a store that was damaged or edited by hand holds.
int StoredPercentage(int level);

bool HasLeaderboard(int level, GameMode mode);

/// Keeps the score if it is the level's best, reports the best, and returns it.
int RecordScore(int level, GameMode mode, int score);

/// The first win of some levels unlocks a helper or a starter slot. Returns the icon of what this one has unlocked.
std::optional<std::string> GrantMilestone(int level);
/// Unlocks the starter slots whose levels have a result, without their gifts.
void RestoreStarterSlots();

}  // namespace crumb
