/*
 * Checks that the bot's planning agrees with the game. A Sketch copies the live board, Routes
 * finds the poses a pair can reach from the spawn, ChooseLanding picks one, and Forecast works out
 * the board after it. The tests compare those forecasts with real drops, look one pair ahead, and
 * finally play many seeded trials to compare kinds of player.
 */
#include <algorithm>

#include "bot/Forecast.h"
#include "bot/Planner.h"
#include "bot/Trial.h"
#include "bot/Workers.h"
#include "support/BoardTest.h"

namespace crumb::bot {
namespace {

class Planning : public BoardTest {
protected:
    static Sketch See() { return Sketch::Of(Model()); }

    // Gives nothing if the pose cannot be reached. The waypoint is returned as a copy, because the
    // routes that hold it end with this call.
    static std::optional<Waypoint> LandingAt(Pose pose) {
        const Routes routes(See(), kSpawnPose);
        const auto found = std::ranges::find(routes.Landings(), pose, &Waypoint::pose);
        return found == routes.Landings().end() ? std::nullopt : std::optional(*found);
    }

    // Reduces a sketch to the colour and kind of each cell, which is what a forecast has to get
    // right and what prints readably on failure.
    static std::vector<std::pair<int, int>> ColorsAndKinds(const Sketch& sketch) {
        std::vector<std::pair<int, int>> cells;
        for (const bot::Cell& cell : sketch.cells) {
            cells.emplace_back(cell.color, cell.type);
        }
        return cells;
    }
};

TEST_F(Planning, FindsTheWayUnderARoofAndThroughAGateButNotIntoAClosedRoom) {
    Load({"XXXEXUXXXXX",  //
          "XEEEXEXEEEX",  //
          "XEEEXEXEEEX"});

    // The way in is the gap in column 3, and from there sideways under the roof.
    EXPECT_TRUE(LandingAt({SpotAt(1, 1)}));
    EXPECT_FALSE(LandingAt({SpotAt(1, 7)}));
    // The shaft is one cell wide, so the pair only fits upright. The gate at its top must count as
    // closed once the pair is through.
    const std::optional<Waypoint> inShaft = LandingAt({SpotAt(1, 5), /*turns=*/1});
    ASSERT_TRUE(inShaft);
    EXPECT_TRUE(inShaft->closedGates[SpotAt(3, 5)]);
}

TEST_F(Planning, TheForecastIsWhatTheGameDoes) {
    struct Case {
        const char* name;
        Rows rows;
        std::string paint;
        ColorPair pair;
        Pose pose;
    };
    // In the corner case the pair stands on the red at (1, 4). Reds then fill column 4 from row 1
    // to 3 and row 2 from column 2 to 4, five cells that share (2, 4).
    const Case cases[] = {
        {"four", {"XRREEGEEEEX"}, "", {ColorRed, ColorRed}, {SpotAt(1, 3)}},
        {"a corner", {"XEEEEEEEEEX", "XERREEEEEEX", "XEGYREEEEEX"}, "", {ColorRed, ColorRed}, {SpotAt(2, 4), 1}},
        {"a chain", {"XGEEEEEEEEX", "XRREGEEEEEX", "XGYEYEEEEEX"}, "", {ColorRed, ColorYellow}, {SpotAt(1, 3), 1}},
        {"ice, a crate, a chicken", {"XEEFEEEEEEX", "X#IREEEEEEX"}, "R", {ColorRed, ColorGreen}, {SpotAt(1, 4)}},
        {"a colour power-up", {"X$EEGRYRNRX"}, "R", {ColorRed, ColorRed}, {SpotAt(1, 2)}},
        {"a gate", {"XXXXXUXXXXX", "XXXXXEXXXXX", "XXXXXEXXXXX"}, "", {ColorRed, ColorGreen}, {SpotAt(1, 5), 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartBoard();
        Load(test.rows, {.paint = test.paint});
        // Has to be made before the drop, since See reads the board as it is at that moment.
        const Forecast forecast(See(), LandingAt(test.pose).value(), test.pair, /*sweepsVertically=*/false);

        Drop(test.pair[0], test.pair[1], ColumnOf(test.pose.anchor), test.pose.turns);
        Settle();
        EXPECT_EQ(ColorsAndKinds(forecast.After()), ColorsAndKinds(See()));
        EXPECT_EQ(forecast.After().wanted, See().wanted);
    }
}

TEST_F(Planning, PreparesForTheNextPair) {
    // With two moves for three reds, the first red must land where the coming pair of reds can
    // join it.
    Load({"XEEEEEEEEEX"}, {.tags = {{"[destroy_red]", 3}, {"[destroy_green]", 0}, {"[score]", 0}, {"[moves]", 2}}});
    const ColorPair pair{ColorRed, ColorGreen};
    const Routes routes(See(), kSpawnPose);
    const Sketch after = Forecast(See(), ChooseLanding(See(), routes.Landings(), pair, {ColorRed, ColorRed}), pair,
                                  /*sweepsVertically=*/false)
                             .After();

    // The second choice is made on the forecast board, so the whole plan is checked without
    // dropping anything.
    const Routes next(after, kSpawnPose);
    const Waypoint& last = ChooseLanding(after, next.Landings(), {ColorRed, ColorRed}, pair);
    EXPECT_TRUE(Forecast(after, last, {ColorRed, ColorRed}, /*sweepsVertically=*/false).After().IsWon());
}

TEST(LongTrials, RepeatInAnyProcessAndTellSkillFromLuck) {
    const LevelTextFile file =
        DrawLevel({"XAAAAAAAAAX"}, {{"[moves]", 20}, {"[possibleColors]", 4}, {"[score]", 2500}});
    enum Player { Strong, Casual, Blind };
    std::vector<Trial> trials;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Seeds 1 to 20 go to the strong player, 21 to 40 to the casual one and 41 to 60 to the
        // blind one. The callback uses the same division to find the count to raise.
        const auto player = static_cast<Player>((seed - 1) / 20);
        trials.push_back(
            {.level = 20, .seed = seed, .file = file, .blind = player == Blind, .casual = player == Casual});
    }

    std::array<int, 3> wins{};
    PlayAll(trials, /*threads=*/0, [&](const Trial& trial, TrialResult result) {
        wins[(trial.seed - 1) / 20] += result.won;
        // Plays the trial a second time here. The same seed has to give the same score wherever it
        // runs.
        EXPECT_EQ(Play(trial).score, result.score);
    });
    // A newcomer wins most of what a strong player wins, and far more than luck does.
    EXPECT_GE(wins[Strong], 18);
    EXPECT_LT(wins[Casual], wins[Strong]);
    EXPECT_GE(wins[Casual], 10);
    // Each player has 20 games, so the limits are 18 wins for skill, 10 for the newcomer and 4 for
    // luck.
    EXPECT_LE(wins[Blind], 4);
}

}  // namespace
}  // namespace crumb::bot
