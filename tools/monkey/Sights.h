#pragma once

#include <string>

#include "support/Harness.h"

// What is in front of the player.

namespace crumb::monkey {

/// The screen, and whatever lies over it: "map", "level, store".
std::string NameScreen();
/// Every text on screen, for the report of a finding.
std::string ListTexts(const Harness& game);

bool IsStoreOpen();
bool IsPromptOpen();
/// The end of a level, or the question whether to leave it.
bool IsEndPanelOpen();
/// A lesson's instruction, or that of a helper being aimed.
bool IsInstructionShown();
int CountPlayers();

}  // namespace crumb::monkey
