#pragma once

#include <array>

#include "board/QuadTypes.h"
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
    bool IsForSale() const { return style == FoodStyle::Neon; }
};

inline constexpr std::array<FoodStyleChoice, 4> kFoodStyleChoices{{
    {FoodStyle::Default, "DefaultCollection.png", "UnlocksDefaultFoodStyleText", {}},
    {FoodStyle::Outlined, "OutlineCollection.png", "UnlocksOutlinedFoodStyleText", keys::kOutlinedFood},
    {FoodStyle::Concept, "ConceptCollection.png", "UnlocksConceptFoodStyleText", keys::kConceptFood},
    {FoodStyle::Neon, kNeonStyleIcon, "UnlocksNeonFoodStyleText", keys::kNeonFood},
}};

}  // namespace crumb
