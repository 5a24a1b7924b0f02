/*
 * Fills in the store's price list: one-off items go through Single, stocked items through
 * PacksOfThree, and the length of the discount list sets how many packs are shown.
 */
#include "economy/StoreOffers.h"

#include <utility>

#include "economy/Inventory.h"

namespace crumb {
namespace {

constexpr int kLivesPrice = 100;
constexpr int kNeonStylePrice = 500;
/// Times the starter's number.
constexpr int kStarterPriceStep = 150;

StoreOffer Single(std::string icon, int price, int itemCode) {
    return {.icon = std::move(icon), .qtyStep = 1, .priceStep = price, .discounts = {0}, .itemCode = itemCode};
}

// With a step of 200 the packs hold 3, 6 and 9 and cost 200, 400 - 72 = 328 and 600 - 138 = 462.
StoreOffer PacksOfThree(std::string icon, int priceStep, int itemCode) {
    return {.icon = std::move(icon),
            .qtyStep = 3,
            .priceStep = priceStep,
            .discounts = {0, 0.18f, 0.23f},
            .itemCode = itemCode};
}

}  // namespace

std::string StarterIcon(int number) {
    return "iapPowerup_p" + std::to_string(number) + ".png";
}

bool StoreOffer::IsAffordable() const {
    // The step is what the smallest pack costs only because both builders give the first pack a
    // discount of 0.
    return inventory::Coins() >= priceStep;
}

StoreOffer offers::Lives() {
    return Single(kLivesIcon, kLivesPrice, StoreItemLives);
}

StoreOffer offers::Starter(int number) {
    return PacksOfThree(StarterIcon(number), number * kStarterPriceStep, /*itemCode=*/number);
}

StoreOffer offers::Helper(HelperKind kind) {
    const HelperInfo& helper = kHelpers.at(kind);
    // Starters hold codes 1 to 3, so the helpers get 4 to 7.
    return PacksOfThree(helper.icon, helper.priceStep, /*itemCode=*/kStarterCount + HelperNumber(kind));
}

StoreOffer offers::NeonStyle() {
    return Single(kNeonStyleIcon, kNeonStylePrice, /*itemCode=*/1);
}

}  // namespace crumb
