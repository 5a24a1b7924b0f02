#pragma once

/// The names under which the ad plug-in knows the game's three places for ads.
namespace crumb::placements {

inline constexpr const char* kBanner = "CQ_banner_1";
inline constexpr const char* kInterstitial = "CQ_interstitial_1";
inline constexpr const char* kReward = "CQ_reward_1";

}  // namespace crumb::placements
