#include "economy/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"

namespace crumb::inventory {
namespace {

void SetLives(int lives) {
    Store().SetInt(keys::kLives, std::clamp(lives, 0, kMaxLives));
}

/// More than the counters show would be shown cut off.
int ReadUpTo(std::string_view key, int most) {
    return std::clamp(Store().GetInt(key), 0, most);
}

/// Returns the new count.
int AddUpTo(std::string_view key, int change, int most) {
    const int after = std::clamp(ClampToInt(std::int64_t{ReadUpTo(key, most)} + change), 0, most);
    Store().SetInt(key, after);
    return after;
}

}  // namespace

int Coins() {
    return ReadUpTo(keys::kCoins, kMostCoinsShown);
}

void AddCoins(int change) {
    // The news tells what did change, so that no pay is celebrated that found no room.
    const int before = Coins();
    SendEvent(events::kInventoryCoinsUpdated, AddUpTo(keys::kCoins, change, kMostCoinsShown) - before);
}

int Lives() {
    return ReadUpTo(keys::kLives, kMaxLives);
}

void TakeLife() {
    SetLives(Lives() - 1);
}

void GiveLife() {
    SetLives(Lives() + 1);
}

void RefillLives() {
    SetLives(kMaxLives);
}

int HelperStock(int number) {
    return ReadUpTo(keys::HelperStock(number), kMostStockShown);
}

void AddHelpers(int number, int change) {
    AddUpTo(keys::HelperStock(number), change, kMostStockShown);
}

int PowerUpStock(int number) {
    return ReadUpTo(keys::PowerUpStock(number), kMostStockShown);
}

void AddPowerUps(int number, int change) {
    AddUpTo(keys::PowerUpStock(number), change, kMostStockShown);
}

}  // namespace crumb::inventory
