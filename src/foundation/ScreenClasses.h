#pragma once

#include "engine/core/Geometry.h"

namespace crumb {

enum class AssetsSizeLoaded { Small, Med, Large, ExtraLarge };

/// The window's shape, 0 to 12: see the table in ScreenClasses.cpp.
using AspectClass = int;
inline constexpr AspectClass kDefaultAspectClass = 4;
/// From here on a screen is a tall phone's.
inline constexpr AspectClass kFirstTallAspectClass = 5;
/// From here on the top of the screen is left free for a camera notch.
inline constexpr AspectClass kFirstNotchedAspectClass = 7;

/// The width of a background in the units in which the pictures are drawn.
inline constexpr float kBackgroundWidthInUnits = 465;
inline constexpr Vec2 kComputerDesignSize{1138, 640};

struct AssetClass {
    const char* folder;
    Vec2 backgroundSize;  ///< in pixels
    float cellWidth;      ///< in pixels
};

AspectClass ClassifyAspect(float heightOverWidth);
Vec2 DesignSizeFor(AspectClass aspect);
/// The part of a phone's window that the game fills. One that is too slim for the board gets bars above and below, and
/// one that is wider than the design bars at the sides.
Vec2 UsableWindow(Vec2 window, Vec2 designSize);
AssetsSizeLoaded ChooseAssetsSize(AspectClass aspect, float widthInPixels);
const AssetClass& DescribeAssets(AssetsSizeLoaded size);
/// The scale at which the board draws the class's cells, so that every resolution of a shape shows one board.
float BoardScaleFor(AssetsSizeLoaded size);

}  // namespace crumb
