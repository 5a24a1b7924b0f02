#pragma once

/// The rules by which the screens show and hide the banner ad.
namespace crumb::banner {

/// From this level on, the helper bar needs the banner's place.
inline constexpr int kFirstLevelWithout = 8;

/// Where nothing has to run smoothly: shows it even when the watchdog has hidden it for the run.
void ShowAlways();
/// Shows it unless the watchdog has hidden it for the run.
void ShowUnlessLagging();
/// Shows it on the arcade board and the first levels, unless the watchdog has hidden it; otherwise hides it.
void ApplyInPlayRule();
void Hide();

}  // namespace crumb::banner
