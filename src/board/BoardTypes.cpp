/*
 * Turns colour and style numbers into picture names and tints, and makes the board's random draws,
 * which share the one std::rand sequence.
 */
#include "board/BoardTypes.h"

#include <cstdlib>

namespace crumb {

std::string ColorWord(QuadColors color) {
    constexpr std::array kWords{"red", "green", "yellow", "purple", "blue"};
    return IsFoodColor(color) ? kWords[color] : "";
}

Color ColorTint(QuadColors color) {
    constexpr std::array kTints{colors::kRed, colors::kGreen, colors::kYellow, colors::kMagenta, colors::kBlue};
    return IsFoodColor(color) ? kTints[color] : colors::kWhite;
}

std::string FoodStyleExtension(int style) {
    switch (style) {
        case FoodStyleDefault:
            return "New.png";
        case FoodStyleOutlined:
            return "Outlined.png";
        case FoodStyleNeon:
            return "Neon.png";
        default:
            return ".png";
    }
}

// The count must not be 0, since it divides. Burnt toast is rolled after the colour and replaces
// it; without `allowBlack` that second number is not drawn at all.
QuadColors RandomColor(int count, bool allowBlack) {
    const auto color = static_cast<QuadColors>(std::rand() % count);
    return allowBlack && RareChance() ? ColorBlack : color;
}

bool RareChance() {
    return std::rand() % 50 == 5;
}

bool CoinToss() {
    return std::rand() % 2 == 1;
}

}  // namespace crumb
