#pragma once

#include <functional>
#include <span>

#include "bot/Trial.h"

namespace crumb::bot {

/// Plays the trials in processes of their own, since a process holds one engine: as many at once as `threads`, or as
/// there are cores when it is 0. `onResult` is called in the order of the trials. Throws, naming the trial, when one
/// has failed or crashed.
void PlayAll(std::span<const Trial> trials, unsigned threads,
             const std::function<void(const Trial&, TrialResult)>& onResult);

}  // namespace crumb::bot
