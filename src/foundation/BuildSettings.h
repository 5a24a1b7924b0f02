#pragma once

#include <string_view>

namespace crumb {

/// The two switches that a program is built with.
struct BuildSettings {
    bool computer = false;  ///< the wide variant, with keyboard focus, controllers and two players
    bool debug = false;     ///< short waits, everything open
};

/// Addresses and identifiers that the build is configured with; see cmake/Settings.cmake.
namespace config {
extern const std::string_view kVersion;
extern const std::string_view kStorePageLink;
extern const std::string_view kPrivacyPolicyLink;
extern const std::string_view kStudioLink;
extern const std::string_view kOtherGameLinks[3];
/// An identifier is its prefix followed by the index.
extern const std::string_view kLeaderboardIdPrefix;
extern const std::string_view kAchievementIdPrefix;
extern const std::string_view kGameServicesClass;
extern const std::string_view kDeviceHelperClass;
}  // namespace config

}  // namespace crumb
