/*
 * Finds the folder to read assets from and names the folder for the player's data. The first must
 * exist and is checked on disk; the second is only put together here, neither checked nor created.
 */
#include "host/desktop/Places.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/StartupError.h"
#include "foundation/ScreenClasses.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;

bool HoldsAssets(const fs::path& folder) {
    std::error_code unreadable;
    // With an error code passed in, is_directory returns false instead of throwing, so a place
    // that cannot be read counts as one without assets.
    return fs::is_directory(folder / DescribeAssets(AssetsSizeLoaded::Small).folder, unreadable);
}

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::string FindAssetFolder() {
    // SDL hands over a string that must be freed with SDL_free, or null, for which the working
    // directory stands in.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path programFolder = base ? base.get() : ".";
    const std::array places{programFolder / "assets",
                            (programFolder / "../share/crumb-quest/assets").lexically_normal()};
    const auto found = std::ranges::find_if(places, HoldsAssets);
    if (found == places.end()) {
        throw StartupError("the assets are neither in " + places[0].string() + " nor in " + places[1].string());
    }
    return *found;
}

std::string DefaultDataFolder() {
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over: with HOME=/home/player the result is
    // /home/player/.local/share/crumb-quest.
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / "crumb-quest";
}

}  // namespace crumb
