#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace crumb {

/// The name of the rain among its parent's children.
inline constexpr std::string_view kCoinRainName = "particlesCoinsLvl";

/// Coins jingle, and fall from above the top of the screen. Returns the rain, which removes itself when it is over.
Node* PlayCoinRain(Node& parent, int z = 2);

}  // namespace crumb
