#pragma once

#include <vector>

// The steps from a front screen into a game, for one player or two, in the order in which they are taken.

namespace crumb {

class GameModel;

std::vector<GameModel*> ModelsInPlay();

/// Hands each model the level's file.
void ChooseBoard(int level, bool arcade);
/// The first time, this builds the screen and with it the boards' cells.
void PushGameScreen();
/// Two players get the same board.
void LayOutBoards(int starterPowerUp);

}  // namespace crumb
