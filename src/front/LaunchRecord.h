#pragma once

#include <cstdint>

namespace crumb {

/// The bookkeeping of a launch: gives a new player the first-run values, restores what the level results have earned,
/// counts the launch, and sets the volumes.
void RecordLaunch(std::int64_t now);

}  // namespace crumb
