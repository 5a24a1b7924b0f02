#pragma once

#include <string>

// Where the game's files are on this machine.

namespace crumb {

/// Beside the program, or under its prefix when it is installed. Throws StartupError when it is in neither place.
std::string FindAssetFolder();

/// $XDG_DATA_HOME/crumb-quest.
std::string DefaultDataFolder();

}  // namespace crumb
