#include "economy/Inventory.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"

namespace crumb::inventory {
namespace {

void SetLives(int lives) {
    Store().SetInt(keys::kLives, std::clamp(lives, 0, kMaxLives));
}

}  // namespace

int Coins() {
    // A store that was damaged or edited by hand may hold a debt, which no purchase ever made.
    return std::max(Store().GetInt(keys::kCoins), 0);
}

void AddCoins(int change) {
    Store().SetInt(keys::kCoins, std::max(ClampToInt(std::int64_t{Coins()} + change), 0));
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
