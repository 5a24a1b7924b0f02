#pragma once

// The pace of the settle chain, and what its events are worth.

namespace crumb {

inline constexpr float kSettleUnitsPerSecond = 75;

/// How long the next settle step waits after each kind of event, in those units.
namespace delays {
/// While creators push and their blocks come to rest; blocks also fall faster then.
inline constexpr float kHurried = 1;
inline constexpr float kNextFrame = 1.1f;
inline constexpr float kQuietLanding = 15;
inline constexpr float kBlockActed = 30;
inline constexpr float kPowerUpWaiting = 45;
inline constexpr float kChameleonChanged = 50;
inline constexpr float kMonsterEating = 75;
}  // namespace delays

/// Before the combo. A special block that is destroyed earns double.
namespace points {
inline constexpr int kMatched = 50;
inline constexpr int kBlasted = 100;
/// For making a power-up, and again for firing it.
inline constexpr int kLinePowerUp = 100;
inline constexpr int kExplosionPowerUp = 200;
inline constexpr int kColorPowerUp = 300;
}  // namespace points

inline constexpr int kLightShake = 1;
inline constexpr int kHeavyShake = 5;

/// The glow period of the power-up that fires next.
inline constexpr float kAboutToFireGlowPeriod = 15;
/// The strength of power-ups that were matched together.
inline constexpr int kDoubleStrength = 2;

}  // namespace crumb
