#pragma once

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

}  // namespace crumb
