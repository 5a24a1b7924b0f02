#include "economy/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"

namespace crumb::inventory {
namespace {

void SetLives(int lives) {
    Store().SetInt(keys::kLives, std::clamp(lives, 0, kMaxLives));
}

int ReadStock(const std::string& key) {
    return std::max(Store().GetInt(key), 0);
}

void AddToStock(const std::string& key, int change) {
    Store().SetInt(key, std::max(ClampToInt(std::int64_t{ReadStock(key)} + change), 0));
}

}  // namespace

int Coins() {
    return std::clamp(Store().GetInt(keys::kCoins), 0, kMostCoinsShown);
}

void AddCoins(int change) {
    // More than the counters show would be shown cut off. The news tells what did change, so that no pay is celebrated
    // that found no room.
    const int before = Coins();
    const int after = std::clamp(ClampToInt(std::int64_t{before} + change), 0, kMostCoinsShown);
    Store().SetInt(keys::kCoins, after);
    SendEvent(events::kInventoryCoinsUpdated, after - before);
}

int Lives() {
    return std::clamp(Store().GetInt(keys::kLives), 0, kMaxLives);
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
    return ReadStock(keys::HelperStock(number));
}

void AddHelpers(int number, int change) {
    AddToStock(keys::HelperStock(number), change);
}

int PowerUpStock(int number) {
    return ReadStock(keys::PowerUpStock(number));
}

void AddPowerUps(int number, int change) {
    AddToStock(keys::PowerUpStock(number), change);
}

}  // namespace crumb::inventory
