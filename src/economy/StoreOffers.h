#pragma once

#include <string>
#include <vector>

#include "economy/HelperKind.h"

namespace crumb {

/// What a purchase has bought. Any other code is the number of a starter power-up or of a helper: the screen that is
/// running knows which.
enum StoreItemCode : int { StoreItemLives = -1, StoreItemNeonStyle = -2 };

inline constexpr const char* kLivesIcon = "heart.png";
inline constexpr const char* kNeonStyleIcon = "NeonCollection.png";

/// Starter power-ups are numbered 1 (line), 2 (explosion) and 3 (colour).
inline constexpr int kStarterCount = 3;
std::string StarterIcon(int number);

/// One item as the store sells it: a pack for each discount, each a step larger than the last.
struct StoreOffer {
    std::string icon;
    int qtyStep;
    int priceStep;  ///< the price of the smallest pack
    std::vector<float> discounts;
    int itemCode;

    /// The player has the coins for the smallest pack.
    bool IsAffordable() const;
};

/// All that is for sale.
namespace offers {
StoreOffer Lives();
StoreOffer Starter(int number);
StoreOffer Helper(HelperKind kind);
StoreOffer NeonStyle();
}  // namespace offers

}  // namespace crumb
