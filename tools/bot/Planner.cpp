/*
 * Picks the landing for the falling pair by looking one pair further. ChooseLanding first values
 * each landing by the board it leaves, then takes the best few and adds what JudgeWithPair can
 * make of that board with the next pair. Both depths go through Expect, so a landing whose outcome
 * is uncertain is averaged in either.
 */
#include "bot/Planner.h"

#include <algorithm>
#include <limits>

#include "bot/Forecast.h"
#include "bot/Judgement.h"

namespace crumb::bot {
namespace {

/// Only the landings that look best by themselves are thought through with the next pair.
constexpr std::size_t kLandingsThoughtThrough = 12;
/// A gain now is surer than the same gain a move later.
constexpr float kWeightOfFirstBoard = 0.1f;

/// The mean of `value` over the boards that a landing may leave.
template <class Value>
float Expect(const Sketch& sketch, const Waypoint& landing, ColorPair colors, Value value) {
    const Forecast forecast(sketch, landing, colors, /*sweepsVertically=*/false);
    if (!forecast.DependsOnSweeps()) {
        return value(forecast.After());
    }
    return (value(forecast.After()) + value(Forecast(sketch, landing, colors, /*sweepsVertically=*/true).After())) / 2;
}

float JudgeWithPair(const Sketch& sketch, ColorPair colors) {
    // A finished board takes no further pair, so it is judged as it lies.
    if (sketch.IsWon() || sketch.IsLost()) {
        return Judge(sketch);
    }
    float best = std::numeric_limits<float>::lowest();
    const Routes routes(sketch, kSpawnPose);
    for (const Waypoint& landing : routes.Landings()) {
        // In one colour, turns 2 and 3 cover the same cells as turns 0 and 1 at the same anchor,
        // and would only cost another forecast.
        const bool isRepeat = colors[0] == colors[1] && landing.pose.turns >= 2;
        if (!isRepeat) {
            best = std::max(best, Expect(sketch, landing, colors, Judge));
        }
    }
    return best;
}

}  // namespace

const Waypoint& ChooseLanding(const Sketch& sketch, std::span<const Waypoint> landings, ColorPair pair,
                              ColorPair next) {
    struct Option {
        const Waypoint* landing;
        float value;
    };
    std::vector<Option> options;
    for (const Waypoint& landing : landings) {
        const auto isSame = [&](const Option& option) {
            const Pose other = option.landing->pose;
            return other.anchor == landing.pose.anchor && other.IsStanding() == landing.pose.IsStanding();
        };
        if (pair[0] != pair[1] || std::ranges::none_of(options, isSame)) {
            options.push_back({&landing, Expect(sketch, landing, pair, Judge)});
        }
    }
    // Stable, so that landings of equal value keep the order they came in and the cut below falls
    // the same way each time.
    std::ranges::stable_sort(options, std::greater(), &Option::value);
    options.resize(std::min(options.size(), kLandingsThoughtThrough));

    for (Option& option : options) {
        const auto withNext = [next](const Sketch& after) { return JudgeWithPair(after, next); };
        // A first board worth 20 and a follow-up worth 30 make 0.1 * 20 + 30 = 32, so the first
        // board mostly settles near ties.
        option.value = kWeightOfFirstBoard * option.value + Expect(sketch, *option.landing, pair, withNext);
    }
    return *std::ranges::max_element(options, {}, &Option::value)->landing;
}

}  // namespace crumb::bot
