#pragma once

#include <string>
#include <string_view>

/// Every key of the settings store. Saved games rely on the spellings.
namespace crumb::keys {

using Name = std::string_view;

// What the player owns.
inline constexpr Name kCoins = "inventory:coins";
inline constexpr Name kLives = "inventory:lives";
/// Helpers are numbered 1 to 4, power-ups 1 to 3.
inline std::string HelperStock(int number) {
    return "inventory:helper" + std::to_string(number);
}
inline std::string PowerUpStock(int number) {
    return "inventory:powerup" + std::to_string(number);
}

// What the player has unlocked.
inline constexpr Name kOutlinedFood = "unlocks:outlinedFood";
inline constexpr Name kConceptFood = "unlocks:conceptFood";
inline constexpr Name kNeonFood = "unlocks:neonFood";
inline std::string HelperUnlocked(int number) {
    return "unlocks:helper" + std::to_string(number);
}
/// Takes the power-up's number, although the key counts from 0.
inline std::string StarterUnlocked(int number) {
    return "unlocks:powerupStarter" + std::to_string(number - 1);
}

// Progress.
inline constexpr Name kLastLevelSelected = "lastLevelSelected";
inline constexpr Name kWasLastInGameScreen = "WasLastInGameScreen";
inline std::string LevelPercentage(int level) {
    return "levelPercentage" + std::to_string(level);
}
inline std::string LevelHighScore(int level, bool classic) {
    return "levelHighScore" + std::to_string(level) + (classic ? "classic" : "");
}
inline std::string LevelTutorialCompleted(int level) {
    return "levelTutorialCompleted" + std::to_string(level);
}

// The clocks.
inline std::string ClockStart(int clock) {
    return "clock" + std::to_string(clock) + "lastEpochTime";
}
inline std::string ClockInterval(int clock) {
    return "clock" + std::to_string(clock) + "maxEpochTime";
}

// The background of the level that was last started from the map.
inline constexpr Name kBackground = "bgInGame";
inline constexpr Name kBackgroundShader = "bgShaderName";
inline constexpr Name kBackgroundRed = "bgInGameRed";
inline constexpr Name kBackgroundGreen = "bgInGameGreen";
inline constexpr Name kBackgroundBlue = "bgInGameBlue";

// Settings and consent.
inline constexpr Name kMusicVolume = "MusicVolume";
inline constexpr Name kSoundVolume = "SoundVolume";
inline constexpr Name kFoodStyleSelected = "foodStyleSelected";
inline constexpr Name kHapticToggled = "hapticToggled";
inline constexpr Name kPrivacyConsentOn = "privacyConcentOn";
inline constexpr Name kGdprAcknowledged = "GdprAcknowledged";

// Bookkeeping.
inline constexpr Name kLastLaunchEpochTime = "lastLaunchEpochTime";
inline constexpr Name kLaunchTimes = "launchTimes";
inline constexpr Name kLastDayLaunched = "lastDayLaunched";
inline constexpr Name kAdsShown = "AdsShown";
inline constexpr Name kNotificationId = "OneSignalId";

}  // namespace crumb::keys
