#pragma once

#include <span>

#include "board/MultiplayerLocal.h"
#include "bot/Routes.h"

namespace crumb::bot {

/// The landing, of at least one, that leaves the best board once the next pair has been played too.
const Waypoint& ChooseLanding(const Sketch& sketch, std::span<const Waypoint> landings, ColorPair pair, ColorPair next);

}  // namespace crumb::bot
