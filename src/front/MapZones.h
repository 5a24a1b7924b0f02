#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"

namespace crumb {

inline constexpr int kZoneCount = 7;
inline constexpr int kLevelsPerZone = 15;
inline constexpr int kLevelCount = kZoneCount * kLevelsPerZone;

constexpr bool IsOnMap(int level) {
    return level >= 1 && level <= kLevelCount;
}
/// Levels count from 1, zones from 0.
constexpr int ZoneOf(int level) {
    return (level - 1) / kLevelsPerZone;
}

/// Either a colour, from 0 to 255, or the shift that the tiled background's shader adds to its colours.
struct ZoneTint {
    float red = 255;
    float green = 255;
    float blue = 255;

    Color AsColor() const;
};

/// One of the stacked parts of the level map. An empty name means that the zone has no such thing.
struct MapZone {
    std::string tileImage = "bg.png";  ///< the ground under the path
    std::string decoAt5;               ///< beside the zone's first level
    std::string decoAt15;              ///< beside its eleventh
    ZoneTint zoneTint{};
    std::string bgTexture;  ///< behind the board in the zone's levels, and under a shader behind the map too
    std::string shaderName{};
    std::string billboardImage;
    int billboardIndex = 0;
    std::string sideDeco{};  ///< scattered beside the path in the computer's wide window
    bool sideDecoWind = false;
    bool sideDecoRandom = false;
    int sideDecoCount = 0;
};

/// From the bottom of the map to its top.
std::array<MapZone, kZoneCount> DescribeZones();

}  // namespace crumb
