#pragma once

#include <functional>
#include <string>

#include "foundation/GameApp.h"

namespace crumb {

/// Shows why the game will not start, to a player who may have started it from the desktop, where no terminal shows
/// standard error.
using ShowRefusal = std::function<void(const std::string& title, const std::string& text)>;

/// A message box that waits for the player to close it, or nothing when there is no display to show it on.
void ShowRefusalBox(const std::string& title, const std::string& text);

/// A display is named and the game was not asked to run without a window.
bool CanShowBoxes();

/// What the program does with its command line. Every refusal to start is one line on standard error, and the same
/// through `showRefusal`. Returns the exit status.
int RunProgram(const BuildSettings& build, int argc, const char* const* argv, GameApp::SceneFactory firstScene,
               const ShowRefusal& showRefusal = ShowRefusalBox);

}  // namespace crumb
