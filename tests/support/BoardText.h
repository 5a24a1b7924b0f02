#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/GameModel.h"

// Boards as text, in the characters of a level file.

namespace crumb {

/// Top row first, down to row 1, each with its two border cells: "XRREEGEEEEX".
using Rows = std::vector<std::string>;
using Tags = std::vector<std::pair<std::string, int>>;

/// A level file with the rows on a floor of walls, empty rows above them, and the tags.
LevelTextFile DrawLevel(const Rows& rows, const Tags& tags = {});

/// A block shows as its kind, and a plain one as its colour. A wall, a closed gate included, is an X.
std::string RowText(const GameModel& model, int row);
/// From the highest row that is not empty between plain walls.
Rows BoardText(const GameModel& model);

/// What must never be so while a board rests, a line for each find.
std::vector<std::string> FindFlawsAtRest(const GameModel& model);

}  // namespace crumb
