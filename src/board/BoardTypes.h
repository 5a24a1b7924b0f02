#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"

namespace crumb {

/// The grid, its border of walls included. Row 0 is at the bottom and column 0 on the left.
inline constexpr int kRowCount = 14;
inline constexpr int kColumnCount = 11;
inline constexpr int kMiddleColumn = kColumnCount / 2;
/// The height limit: a block that comes to rest above this row loses the level.
inline constexpr int kHighestAllowedRow = 8;

inline constexpr int kFewestColors = 2;
inline constexpr int kMostColors = 5;

/// The fewest food alike in a row or a column that match.
inline constexpr int kShortestRun = 3;

/// The landings after which a bubble rises, a monster eats and a chameleon changes.
inline constexpr int kSpecialBlockCountdown = 3;

/// The scales at which bubbles, chickens and monsters are drawn.
inline constexpr float kSlightlyEnlargedScale = 1.125f;
inline constexpr float kEnlargedScale = 1.25f;
inline constexpr float kMuchEnlargedScale = 1.5f;

enum QuadColors : int {
    ColorRed,
    ColorGreen,
    ColorYellow,
    ColorPurple,
    ColorBlue,
    ColorBlack,  ///< burnt toast, which matches nothing
    ColorEmpty,
    ColorWall,
    ColorNone = 11,  ///< a colourless block; in a query, any colour
};

enum QuadType : int {
    QuadTypeNormal,
    QuadTypeLinePowerUp,
    QuadTypeExplosionPowerUp,
    QuadTypeColorPowerUp,
    QuadTypeCrate,
    QuadTypeFriendly,
    QuadTypeCreator,
    QuadTypeBubble,
    QuadTypeMonster,
    QuadTypeGate,
    QuadTypeNone,  ///< a blocked cell
    QuadTypeIce,
    QuadTypeChameleon,
};

enum Direction : int { DirectionDown, DirectionLeft, DirectionUp, DirectionRight };
inline constexpr std::array kDirections{DirectionDown, DirectionLeft, DirectionUp, DirectionRight};

/// Where a block stands in the falling pair. A grid cell has no side.
enum PairSide : unsigned char {
    PairSideLeft = 'L',
    PairSideRight = 'R',
    PairSideUp = 'U',
    PairSideDown = 'D',
    PairSideNone = 255,
};

enum QuadAnimation : int { AnimationMonster, AnimationChickenIdle };

enum FoodStyle : int { FoodStyleDefault = 1, FoodStyleOutlined, FoodStyleConcept, FoodStyleNeon };

constexpr int RowStep(Direction direction) {
    return (direction == DirectionUp) - (direction == DirectionDown);
}
constexpr int ColumnStep(Direction direction) {
    return (direction == DirectionRight) - (direction == DirectionLeft);
}

/// The five colours that can match.
constexpr bool IsFoodColor(QuadColors color) {
    return color >= ColorRed && color <= ColorBlue;
}

/// The picture that stands for red to black outside the board; null for any other colour.
constexpr const char* FoodIcon(QuadColors color) {
    constexpr std::array kIcons{"BurgerSprite.png",      "TacoSprite.png",      "HotdogSprite.png",
                                "PurpleToastSprite.png", "BlueFriesSprite.png", "BurntToastSprite.png"};
    return color >= ColorRed && color <= ColorBlack ? kIcons[color] : nullptr;
}

/// A food colour as picture names spell it.
std::string ColorWord(QuadColors color);
/// White for all but the food colours.
Color ColorTint(QuadColors color);
/// How the names of a food style's pictures end.
std::string FoodStyleExtension(int style);

/// One of the first `count` food colours; with `allowBlack`, burnt toast once in fifty.
QuadColors RandomColor(int count, bool allowBlack = false);
/// True once in fifty.
bool RareChance();
/// True half of the time.
bool CoinToss();

}  // namespace crumb
