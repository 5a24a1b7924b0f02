/*
 * Holds the table of looks for the zones of the level map and converts a zone's tint to a colour.
 * The index in the array is the zone number that ZoneOf gives, so level 16 uses entry (16 - 1) /
 * 15 = 1. Entries with an even index share the forest picture and have side decoration; those with
 * an odd index have a tiled texture, a shader and a tint of their own.
 */
#include "front/MapZones.h"

#include "foundation/Widgets.h"

namespace crumb {

Color ZoneTint::AsColor() const {
    // Going through int drops the fraction, so 0.95 and -0.45 both become 0. The cast to a byte
    // then wraps: 200 stays 200, but 256 would become 0.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(static_cast<int>(value)); };
    return {channel(red), channel(green), channel(blue)};
}

std::array<MapZone, kZoneCount> DescribeZones() {
    const std::string forest = ForestPicture();
    // Fields left out keep the defaults of MapZone, such as a tint of 255. Leaving out a whole
    // entry would still compile and put a default zone at the end.
    return {{
        {.decoAt5 = "FoodStand.png",
         .decoAt15 = "TreeDeco1.png",
         .bgTexture = forest,
         .billboardImage = "billBoardZo.png",
         .billboardIndex = 0,
         .sideDeco = "tree.png",
         .sideDecoWind = true,
         .sideDecoRandom = true,
         .sideDecoCount = 80},
        {.decoAt5 = "DecorationMonstersBubbles.png",
         .decoAt15 = "DecorationChickenBubbles.png",
         .zoneTint = {0, 0, 0},
         .bgTexture = "bgPizzaTile",
         .shaderName = "repeatBG",
         .billboardImage = "billBoardZo.png",
         .billboardIndex = 1},
        {.decoAt5 = "DecorationCrums2.png",
         .decoAt15 = "DecorationCrums.png",
         .bgTexture = forest,
         .billboardImage = "billBoardOxa.png",
         .billboardIndex = 1,
         .sideDeco = "flower.png",
         .sideDecoWind = true,
         .sideDecoCount = 80},
        {.decoAt5 = "DecorationChickenToast.png",
         .decoAt15 = "DecorationMonstersToast.png",
         .zoneTint = {255, 200, 255},
         .bgTexture = "bgJellyTile",
         .shaderName = "goo",
         .billboardImage = "billBoardOxa.png",
         .billboardIndex = 2},
        {.decoAt5 = "TreeDeco1.png",
         .decoAt15 = "TreeDeco2.png",
         .bgTexture = forest,
         .billboardImage = "billBoardPel.png",
         .billboardIndex = 2,
         .sideDeco = "rock1.png",
         .sideDecoRandom = true,
         .sideDecoCount = 180},
        {.decoAt5 = "DecorationMonstersBubblesOrange.png",
         .decoAt15 = "DecorationChickenBubblesOrange.png",
         .zoneTint = {0.95f, -0.45f, -0.75f},
         .bgTexture = "bgPizzaTile",
         .shaderName = "repeatBG",
         .billboardImage = "billBoardPel.png",
         .billboardIndex = 0},
        {.decoAt5 = "TreeDeco2.png",
         .decoAt15 = "TreeDeco1.png",
         .bgTexture = forest,
         .billboardImage = "billBoardZo.png",
         .billboardIndex = 0,
         .sideDeco = "tree.png",
         .sideDecoWind = true,
         .sideDecoRandom = true,
         .sideDecoCount = 80},
    }};
}

}  // namespace crumb
