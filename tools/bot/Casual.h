#pragma once

#include <random>
#include <span>

#include "board/MultiplayerLocal.h"
#include "bot/Routes.h"

namespace crumb::bot {

/// How a person new to the game slips. Set so that it wins the first zone about as often as newcomers do at their
/// first try, and loses where they lose.
struct Habits {
    /// Of taking the place that looks second best.
    float secondBest = 0.1f;
    /// Of letting the pair go one column off the place that was meant.
    float miss = 0.02f;
};

/// Where a person new to the game drops the pair: wherever it does the most at once, with no thought for the pair after
/// it, and now and then somewhere a little worse. The chance is the player's own.
const Waypoint& ChooseCasually(const Sketch& sketch, std::span<const Waypoint> landings, ColorPair pair,
                               std::minstd_rand& chance, Habits habits = {});

}  // namespace crumb::bot
