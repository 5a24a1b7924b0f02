#include "economy/Inventory.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"

namespace crumb::inventory {
namespace {

void SetLives(int lives) {
    Store().SetInt(keys::kLives, std::clamp(lives, 0, kMaxLives));
}

}  // namespace

int Coins() {
    return Store().GetInt(keys::kCoins);
}

void AddCoins(int change) {
    Store().AddToInt(keys::kCoins, change);
    SendEvent(events::kInventoryCoinsUpdated, change);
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

}  // namespace crumb::inventory
