#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace crumb {

/// In pixels, from the file's header alone. Nothing for a file that is missing or is no PNG.
std::optional<Vec2> ReadPngSize(const std::string& path);

}  // namespace crumb
