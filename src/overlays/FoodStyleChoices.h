#pragma once

#include <algorithm>
#include <array>

#include "board/BoardTypes.h"
#include "economy/StoreOffers.h"
#include "engine/Engine.h"
#include "foundation/StoreKeys.h"

namespace crumb {

/// A food style as the unlocks screen offers it.
struct FoodStyleChoice {
    FoodStyle style;
    const char* picture;
    const char* nameKey;
    keys::Name unlockKey;  ///< empty for the style that everyone has

    bool IsOwned() const { return unlockKey.empty() || Store().GetBool(unlockKey); }
    /// The others are earned on the level map.
    bool IsForSale() const { return style == FoodStyleNeon; }
};

inline constexpr std::array<FoodStyleChoice, 4> kFoodStyleChoices{{
    {FoodStyleDefault, "DefaultCollection.png", "UnlocksDefaultFoodStyleText", {}},
    {FoodStyleOutlined, "OutlineCollection.png", "UnlocksOutlinedFoodStyleText", keys::kOutlinedFood},
    {FoodStyleConcept, "ConceptCollection.png", "UnlocksConceptFoodStyleText", keys::kConceptFood},
    {FoodStyleNeon, kNeonStyleIcon, "UnlocksNeonFoodStyleText", keys::kNeonFood},
}};

/// The style that the player chose. A store that was damaged or edited by hand may name a style that does not exist or
/// that is not owned; that reads as the default style, and stays in the store until the player chooses another.
inline FoodStyle SelectedFoodStyle() {
    const int stored = Store().GetInt(keys::kFoodStyleSelected);
    const auto* chosen = std::ranges::find(kFoodStyleChoices, stored, &FoodStyleChoice::style);
    return chosen != kFoodStyleChoices.end() && chosen->IsOwned() ? chosen->style : FoodStyleDefault;
}

}  // namespace crumb
