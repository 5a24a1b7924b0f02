#pragma once

/// What the player owns, which lives in the settings store. Each value is read into its range here, whatever a store
/// that was damaged or edited by hand may hold, and nothing is written back until play changes it.
namespace crumb::inventory {

/// The level map's counter has room for five digits before the heart.
inline constexpr int kMostCoinsShown = 99'999;

/// 0 to kMostCoinsShown.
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

/// The badges on the helper buttons and the starter slots have room for three digits.
inline constexpr int kMostStockShown = 999;

/// Helpers are numbered 1 to 4, power-ups 1 to 3. A stock is 0 to kMostStockShown.
int HelperStock(int number);
void AddHelpers(int number, int change);
int PowerUpStock(int number);
void AddPowerUps(int number, int change);

}  // namespace crumb::inventory
