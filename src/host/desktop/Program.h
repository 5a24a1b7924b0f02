#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/GameApp.h"

namespace crumb {

/// A refusal to start, or a warning after which the game plays on.
enum class BoxKind { Refusal, Warning };

/// Tells a player who may have started the game from the desktop, where no terminal shows standard error, why it will
/// not start, or what it cannot do though it plays on. Returns why the box could not be shown; nothing when it was, or
/// when there is no display for it.
using ShowBox = std::function<std::string(BoxKind kind, const std::string& title, const std::string& text)>;

/// The icon of SDL's box of that kind.
std::uint32_t BoxIcon(BoxKind kind);

/// A message box that waits for the player to close it, or nothing when there is no display to show it on.
std::string ShowMessageBox(BoxKind kind, const std::string& title, const std::string& text);

/// A display is named and the game was not asked to run without a window.
bool CanShowBoxes();

/// What the program does with its command line. Every refusal to start is one line on standard error, and the same
/// through `showBox`; so is each of the host's warnings at start, after which the game plays on. Returns the exit
/// status.
int RunProgram(const BuildSettings& build, int argc, const char* const* argv, GameApp::SceneFactory firstScene,
               const ShowBox& showBox = ShowMessageBox);

}  // namespace crumb
