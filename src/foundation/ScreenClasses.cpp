#include "foundation/ScreenClasses.h"

#include <algorithm>
#include <array>

namespace crumb {
namespace {

struct AspectRange {
    AspectClass aspect;
    double above;
    double below;
};

// The first range that holds wins. A bound's precision decides a ratio that sits exactly on it.
constexpr std::array<AspectRange, 13> kAspectRanges{{
    {0, 1.329f, 1.334f},     // 4:3
    {1, 1.1499f, 1.5011f},   // 3:2
    {2, 1.59999f, 1.6011f},  // 16:10
    {3, 1.665f, 1.6688f},    // 5:3
    {4, 1.77f, 1.779f},      // 16:9
    {5, 1.999f, 2.025f},     // 18:9
    {6, 2.026, 2.075f},      // 18.5:9
    {7, 2.16, 2.17f},        // 19.5:9
    {8, 1.941, 1.961},       // 17.5:9
    {9, 2.11, 2.139},        // 19:9
    {10, 2.212, 2.232},      // 20:9
    {11, 2.14, 2.15},        // 19.3:9
    {12, 2.315, 2.34},       // 21:9
}};

constexpr std::array<AssetClass, 4> kAssetClasses{{
    {"Res_Small", {800, 1280}, 65},
    {"Res_Med", {1200, 1920}, 100},
    {"Res_Large", {1600, 2560}, 130},
    {"Res_ExtraLarge", {1920, 3072}, 155},
}};

}  // namespace

AspectClass ClassifyAspect(float heightOverWidth) {
    for (const auto& [aspect, above, below] : kAspectRanges) {
        if (heightOverWidth > above && heightOverWidth < below) {
            return aspect;
        }
    }
    return kDefaultAspectClass;
}

Vec2 DesignSizeFor(AspectClass aspect) {
    if (aspect >= kFirstTallAspectClass) {
        return {350, 560};
    }
    return {465, aspect == kDefaultAspectClass ? 640 : 600};
}

Vec2 UsableWindow(Vec2 window, Vec2 designSize) {
    // A window wider than the design, a landscape one above all, would lose the design's top and bottom: the logo,
    // the prompts' titles and their buttons. It shows the whole design instead.
    if (window.x * designSize.y > window.y * designSize.x) {
        return {window.y * designSize.x / designSize.y, window.y};
    }
    // What a 20:9 screen shows of the design's width. With less, the outer columns would be cut.
    constexpr float kBoardShare = 0.72f;
    return {window.x, std::min(window.y, window.x * designSize.y / (kBoardShare * designSize.x))};
}

AssetsSizeLoaded ChooseAssetsSize(AspectClass aspect, float widthInPixels) {
    using enum AssetsSizeLoaded;
    if (aspect >= kFirstTallAspectClass) {
        return ExtraLarge;
    }
    if (widthInPixels > DescribeAssets(Med).backgroundSize.x) {
        return Large;
    }
    return widthInPixels > DescribeAssets(Small).backgroundSize.x ? Med : Small;
}

const AssetClass& DescribeAssets(AssetsSizeLoaded size) {
    return kAssetClasses.at(static_cast<std::size_t>(size));
}

float BoardScaleFor(AssetsSizeLoaded size) {
    // The tall designs have a class of their own, whose cells are drawn as they are.
    if (size == AssetsSizeLoaded::ExtraLarge) {
        return 1;
    }
    // The other designs draw a cell at 65 of Res_Small's 800 pixels, which Res_Large doubles. Res_Med's cells, 100 of
    // its 1200 pixels, are 2.6 % more of the screen than that: drawn as they are, a 1080 x 1920 phone would show a
    // larger board than a 540 x 960 one, placed higher.
    const auto share = [](const AssetClass& assets) { return assets.cellWidth / assets.backgroundSize.x; };
    return share(DescribeAssets(AssetsSizeLoaded::Small)) / share(DescribeAssets(size));
}

}  // namespace crumb
