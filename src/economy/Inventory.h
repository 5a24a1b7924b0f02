#pragma once

/// The player's coins and lives, which live in the settings store.
namespace crumb::inventory {

/// Never below 0.
int Coins();
/// Adds or, when negative, spends, and announces the change.
void AddCoins(int change);

inline constexpr int kMaxLives = 5;

int Lives();
inline bool HasAllLives() {
    return Lives() >= kMaxLives;
}
/// These two keep the count within 0 to kMaxLives. The lives clock is the level map's to start and stop.
void TakeLife();
void GiveLife();
void RefillLives();

}  // namespace crumb::inventory
