#include "bot/Casual.h"

#include <algorithm>

#include "bot/Forecast.h"
#include "bot/Judgement.h"

namespace crumb::bot {
namespace {

/// Goals are counted in the units that the banner shows, and the score in hundreds.
constexpr float kPointsPerUnit = 100;
/// Crates, ice, bubbles and the like are few, and each looks like a goal of its own.
constexpr float kPerPlacedBlock = 3;
/// Food going is welcome even where no goal asks for it.
constexpr float kPerPoint = 0.01f;

float WorthOfUnit(int kind) {
    if (kind == ObjectiveScore) {
        return 1 / kPointsPerUnit;
    }
    return kind <= ObjectiveBlues ? 1 : kPerPlacedBlock;
}

/// What the drop does to the goals as it happens, the chain that it sets off included.
float DoneAtOnce(const Sketch& before, const Sketch& after) {
    float units = kPerPoint * static_cast<float>(before.wanted[ObjectiveScore] - after.wanted[ObjectiveScore]);
    for (const ObjectiveInfo& objective : kObjectives) {
        const int kind = objective.kind;
        const int done = std::min(before.wanted[kind] - after.wanted[kind], std::max(before.wanted[kind], 0));
        units += WorthOfUnit(kind) * static_cast<float>(std::max(done, 0));
    }
    return units;
}

/// Where the same pose lands a column to one side, if the pair can get there.
const Waypoint* Beside(std::span<const Waypoint> landings, const Waypoint& meant, int side) {
    const auto isBeside = [&](const Waypoint& landing) {
        return landing.pose.turns == meant.pose.turns &&
               ColumnOf(landing.pose.anchor) == ColumnOf(meant.pose.anchor) + side;
    };
    const auto found = std::ranges::find_if(landings, isBeside);
    return found == landings.end() ? nullptr : &*found;
}

}  // namespace

const Waypoint& ChooseCasually(const Sketch& sketch, std::span<const Waypoint> landings, ColorPair pair,
                               std::minstd_rand& chance, Habits habits) {
    struct Option {
        const Waypoint* landing;
        float value;
        bool winsAtOnce;
    };
    std::vector<Option> options;
    for (const Waypoint& landing : landings) {
        // A pair of one colour turned upside down is the same pair.
        if (pair[0] != pair[1] || landing.pose.turns < 2) {
            // What happens now comes first; the look of the board it leaves tells the rest apart. Which way a pepper
            // goes is not thought of.
            const Forecast forecast(sketch, landing, pair, /*sweepsVertically=*/false);
            const Sketch& after = forecast.After();
            options.push_back({&landing, DoneAtOnce(sketch, after) + Judge(after), after.IsWon()});
        }
    }
    if (options.empty()) {
        return landings.front();
    }
    // Of places that look alike, the one that comes to mind first.
    std::ranges::shuffle(options, chance);
    std::ranges::stable_sort(options, std::greater(), &Option::value);

    std::uniform_real_distribution<float> odds;
    // The last match of a level is plain to see, and never passed over.
    const bool takesSecond = options.size() > 1 && !options[0].winsAtOnce && odds(chance) < habits.secondBest;
    const Waypoint& meant = *options[takesSecond ? 1 : 0].landing;
    if (odds(chance) < habits.miss) {
        if (const Waypoint* slip = Beside(landings, meant, chance() % 2 == 0 ? kLeft : kRight)) {
            return *slip;
        }
    }
    return meant;
}

}  // namespace crumb::bot
