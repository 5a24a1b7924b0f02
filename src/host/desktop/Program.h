#pragma once

#include <functional>
#include <string>

#include "foundation/GameApp.h"

namespace crumb {

/// Shows why the game will not start, to a player who may have started it from the desktop, where no terminal shows
/// standard error. Returns why the box could not be shown; nothing when it was, or when there is no display for it.
using ShowBox = std::function<std::string(const std::string& title, const std::string& text)>;

/// A message box that waits for the player to close it, or nothing when there is no display to show it on.
std::string ShowMessageBox(const std::string& title, const std::string& text);

/// A display is named and the game was not asked to run without a window.
bool CanShowBoxes();

/// What the program does with its command line. Every refusal to start is one line on standard error, and the same
/// through `showBox`. Returns the exit status.
int RunProgram(const BuildSettings& build, int argc, const char* const* argv, GameApp::SceneFactory firstScene,
               const ShowBox& showBox = ShowMessageBox);

}  // namespace crumb
