#pragma once

#include <vector>

// The steps from a front screen into a game, for one player or two, in the order in which they are taken.

namespace crumb {

class GameModel;

std::vector<GameModel*> ModelsInPlay();

/// The level file that the arcade plays.
inline constexpr int kArcadeBoard = 0;

/// A level whose file draws no board, or a map level whose file asks for nothing, cannot be started: it would be won at
/// once. Such a file is named in the log.
bool IsPlayableLevel(int level);
/// Hands each model the level's file.
void ChooseBoard(int level, bool arcade);
/// The first time, this builds the screen and with it the boards' cells.
void PushGameScreen();
/// Two players get the same board.
void LayOutBoards(int starterPowerUp);

}  // namespace crumb
