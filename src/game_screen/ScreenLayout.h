#pragma once

#include <glm/geometric.hpp>
#include <string>

#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {

/// The game screen's local z orders, back to front. The blocks lie between 0 and 2.
namespace screen_z {
inline constexpr int kBackground = -2;
inline constexpr int kBehindDimmer = 0;
/// A controller's dimming sprite draws here, and this is where it takes its touches.
inline constexpr int kController = 1;
inline constexpr int kCelebration = 1;
inline constexpr int kBeforeController = 2;
inline constexpr int kEndPanel = 3;
inline constexpr int kHeightMarker = 16;
inline constexpr int kHud = 17;
inline constexpr int kHudText = 18;
inline constexpr int kUnlockText = 19;
}  // namespace screen_z

inline constexpr int kTextOutline = 2;
/// The least room between the board and a control beside it, in points.
inline constexpr float kClearance = 2;

/// The kind of game that the screen is set up for.
struct GameMode {
    bool arcade = false;
    bool classic = false;  ///< only together with `arcade`
    bool twoPlayers = false;
};

/// The middle of a player's share of the top bar, from the middle of the bar.
inline float TopBarShareCenter(int player, bool twoPlayers, float iconWidth) {
    if (!twoPlayers) {
        return 0;
    }
    const float offset = VisibleArea().size.x / 3.75f;
    return player == 1 ? iconWidth - offset : offset - iconWidth / 2;
}

/// One frame of a flight in a straight line, which ends exactly on the target.
inline Vec2 StepToward(Vec2 from, Vec2 target, float step) {
    const float distance = glm::distance(from, target);
    return distance <= step ? target : from + (target - from) * (step / distance);
}

/// "P1 " or "P2 ", to go before a text that is about one of two players.
inline std::string PlayerPrefix(int player) {
    return "P" + std::to_string(player) + " ";
}

}  // namespace crumb
