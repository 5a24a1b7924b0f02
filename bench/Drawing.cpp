// What a frame costs to draw, and how long the player waits for a new screen.

#include <algorithm>

#include "DrawingFloor.h"
#include "DrawnGame.h"
#include "Measuring.h"
#include "Scorecard.h"

namespace crumb::bench {
namespace {

constexpr double kMostFloorsPerFrame = 1.5;
constexpr int kMostCallsInPlay = 30;
constexpr int kMostCallsOnMap = 40;
constexpr double kMostFloorsPerScreen = 30;

// DrawingFloor::Draw makes two glDrawArrays calls, and this has to change along with it. It is
// taken off the limits above because the goal is judged as a difference: 30 calls in play become
// at most 28 above the floor.
constexpr int kFloorCalls = 2;
constexpr int kFramesPerTurn = 5;
constexpr int kTurns = 30;
constexpr int kFreshStarts = 5;

/// A level from each kind of background.
struct Zone {
    const char* name;
    int level;
};
constexpr Zone kZones[] = {{"forest", 10}, {"pizza", 23}, {"jelly", 53}};

// Appends to the caller's list, so that one median spans all turns: 30 turns of 5 frames give 150
// samples.
void TimeFloor(const DrawingFloor& floor, std::vector<double>& times) {
    for (int frame = 0; frame < kFramesPerTurn; ++frame) {
        times.push_back(Milliseconds([&] { floor.Draw(); }));
    }
}

Findings MeasureFrames(benchmark::State& state, DrawnGame& game, int mostCalls) {
    // The constructor makes GL objects, so it relies on the caller having built the game, and with
    // it the GL context, first.
    const DrawingFloor floor;
    std::vector<double> times;
    std::vector<double> floorTimes;
    int calls = 0;
    for ([[maybe_unused]] const auto turn : state) {
        for (int frame = 0; frame < kFramesPerTurn; ++frame) {
            // Stepping the game stays outside the timed part, so the figure holds only drawing.
            game.harness.Frames();
            times.push_back(Milliseconds([&] { calls = std::max(calls, game.Draw()); }));
        }
        TimeFloor(floor, floorTimes);
    }
    // The second finding's name is a suffix: Scorecard::Add puts the benchmark's name before it,
    // as in "FullBoard/forest, draw calls".
    return {{.unit = "ms", .figure = Median(times), .floor = Median(floorTimes), .atMost = kMostFloorsPerFrame},
            {.name = ", draw calls",
             .figure = static_cast<double>(calls),
             .floor = kFloorCalls,
             .goal = Finding::Goal::AboveFloor,
             .atMost = static_cast<double>(mostCalls - kFloorCalls)}};
}

/// Sees the screens on the way, so that their pictures take up the texture pages as they do for a player.
void WalkToMap(DrawnGame& game, int level) {
    game.player.GoToMenu();
    game.Draw();
    game.player.ScrollTo(level);
    game.Draw();
}

Findings MeasureBoard(benchmark::State& state, int level) {
    DrawnGame game({.levelsWon = level - 1});
    WalkToMap(game, level);
    game.player.StartLevel(level, {.board = FilledBoard(kHighestAllowedRow)});
    game.player.WaitUntil([] { return Player::Controller().IsPairVisible(); }, "the first pair");
    return MeasureFrames(state, game, kMostCallsInPlay);
}

Findings MeasureMap(benchmark::State& state, int level) {
    DrawnGame game({.levelsWon = level - 1});
    WalkToMap(game, level);
    return MeasureFrames(state, game, kMostCallsOnMap);
}

/// From the touch on a button until the screen that it opens has been drawn whole, the first time in a run.
Findings MeasureOpening(benchmark::State& state, void (*reachButton)(DrawnGame&), const std::string& buttonText) {
    constexpr int kFramesToSetUp = 2;
    std::vector<double> times;
    std::vector<double> floorTimes;
    for ([[maybe_unused]] const auto start : state) {
        DrawnGame game({});
        reachButton(game);
        // Draws the screen with the button beforehand, so that its own first frame is not counted
        // in the opening.
        game.Draw();
        times.push_back(Milliseconds([&] {
            game.player.Press(buttonText);
            game.harness.Frames(kFramesToSetUp);
            game.Draw();
        }));
        // Declared after the game, so it is destroyed before it, while the GL context that owns
        // its buffer still exists.
        const DrawingFloor floor;
        // One untimed frame first, as drivers often put off work on a new program and new textures
        // until they are first used.
        floor.Draw();
        TimeFloor(floor, floorTimes);
    }
    return {{.unit = "ms", .figure = Median(times), .floor = Median(floorTimes), .atMost = kMostFloorsPerScreen}};
}

void ReachPlayButton(DrawnGame& game) {
    game.player.GoToMenu();
}

void ReachStartButton(DrawnGame& game) {
    WalkToMap(game, 1);
    game.player.TapLevel(1);
}

}  // namespace

void AddDrawingBenchmarks(Scorecard& scorecard) {
    // The lambdas run long after this loop, when the benchmarks are run. They may keep a reference
    // to the zone because kZones has static storage; a local table would be gone by then.
    for (const Zone& zone : kZones) {
        scorecard.Add(std::string("FullBoard/") + zone.name, kTurns,
                      [&zone](benchmark::State& state) { return MeasureBoard(state, zone.level); });
        scorecard.Add(std::string("Map/") + zone.name, kTurns,
                      [&zone](benchmark::State& state) { return MeasureMap(state, zone.level); });
    }
    scorecard.Add("BuildingTheMap", kFreshStarts,
                  [](benchmark::State& state) { return MeasureOpening(state, ReachPlayButton, "PlayButtonText"); });
    scorecard.Add("StartingTheFirstLevel", kFreshStarts, [](benchmark::State& state) {
        return MeasureOpening(state, ReachStartButton, "MenuPromptStartText");
    });
}

}  // namespace crumb::bench
