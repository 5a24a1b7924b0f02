#pragma once

#include <array>

namespace crumb {

/// The one-shot board tools, in the order of their buttons.
enum HelperKind : int { DeathTouch, HorizontalClear, VerticalClear, RandomizeGrid };

inline constexpr int kHelperCount = 4;

/// Store keys, purchase codes and the helper-label events count the helpers from 1.
constexpr int HelperNumber(HelperKind kind) {
    return kind + 1;
}
constexpr HelperKind HelperOfNumber(int number) {
    return static_cast<HelperKind>(number - 1);
}

struct HelperInfo {
    HelperKind kind;
    const char* icon;
    const char* pressedIcon;
    int priceStep;               ///< the price of the smallest pack
    const char* modeTextKey;     ///< what the player is told while choosing a target
    const char* descriptionKey;  ///< on the unlocks screen
};

/// Indexed by HelperKind. The mode texts of the row and the column helper are crossed in the text table too.
inline constexpr std::array<HelperInfo, kHelperCount> kHelpers{{
    {DeathTouch, "DeathTouchIcon.png", "DeathTouchIconPressed.png", 200, "HelperDeathTouchText",
     "UnlocksTouchDestructorText"},
    {HorizontalClear, "HorizontalClearIcon.png", "HorizontalClearIconPressed.png", 300, "HelperVerticalText",
     "UnlocksRowDestructorText"},
    {VerticalClear, "VerticalClearIcon.png", "VerticalClearIconPressed.png", 300, "HelperHorizontalText",
     "UnlocksColumnDestructorText"},
    {RandomizeGrid, "RandomizeGridIcon.png", "RandomizeGridIconPressed.png", 250, "HelperColorShuffleText",
     "UnlocksColorRandomizerText"},
}};

}  // namespace crumb
