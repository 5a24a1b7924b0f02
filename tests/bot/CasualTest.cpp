#include <algorithm>

#include "bot/Casual.h"
#include "bot/Forecast.h"
#include "bot/Planner.h"
#include "support/BoardTest.h"

namespace crumb::bot {
namespace {

class Casual : public BoardTest {
protected:
    static Sketch See() { return Sketch::Of(Model()); }

    static Sketch After(const Waypoint& landing, ColorPair pair) {
        return Forecast(See(), landing, pair, /*sweepsVertically=*/false).After();
    }
};

TEST_F(Casual, TakesTheMatchThatAPlannerPutsOffForABiggerOne) {
    // Three reds now leave two to find with a pair of reds, which cannot be done; a planner keeps them for five.
    Load({"XRREEEEEEEX"}, {.tags = {{"[destroy_red]", 5}, {"[destroy_green]", 0}, {"[score]", 0}, {"[moves]", 2}}});
    const ColorPair pair{ColorRed, ColorGreen};
    const ColorPair next{ColorRed, ColorRed};
    const Routes routes(See(), kSpawnPose);

    EXPECT_EQ(After(ChooseLanding(See(), routes.Landings(), pair, next), pair).wanted[ObjectiveReds], 5);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::minstd_rand chance(seed);
        const Waypoint& landing = ChooseCasually(See(), routes.Landings(), pair, chance, {.secondBest = 0, .miss = 0});
        EXPECT_EQ(After(landing, pair).wanted[ObjectiveReds], 2) << "seed " << seed;
    }
}

TEST_F(Casual, SlipsNowAndThenAsItsSeedSays) {
    Load({"XRREEGYEEEX"}, {.tags = {{"[destroy_red]", 9}}});
    const ColorPair pair{ColorRed, ColorGreen};
    const Routes routes(See(), kSpawnPose);
    const auto choose = [&](unsigned seed, Habits habits) {
        std::minstd_rand chance(seed);
        return ChooseCasually(See(), routes.Landings(), pair, chance, habits).pose;
    };

    int slips = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const Pose pose = choose(seed, {});
        EXPECT_EQ(choose(seed, {}), pose);
        slips += pose != choose(seed, {.secondBest = 0, .miss = 0});
    }
    // One drop in ten goes to the second-best place, and one in fifty a column off.
    EXPECT_GT(slips, 10);
    EXPECT_LT(slips, 40);
}

}  // namespace
}  // namespace crumb::bot
