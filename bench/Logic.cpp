// What a frame of play costs with nothing drawn, and what playing leaves behind in memory.

#include <box2d/b2_world.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "DrawnGame.h"
#include "Measuring.h"
#include "Scorecard.h"
#include "bot/Bot.h"
#include "foundation/StoreKeys.h"

namespace crumb::bench {
namespace {

constexpr double kMostStepsPerFrame = 3;
constexpr int kLevelsPerLap = 100;
/// What the allocator's own bookkeeping can differ by.
constexpr double kNoGrowthMegabytes = 0.5;

/// Time in which the thread was not running is left out.
template <class Work>
double ThreadMicroseconds(const Work& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
    };
    const double start = now();
    work();
    return now() - start;
}

class FrameCounter : public Node {
public:
    FrameCounter() { Schedule(&FrameCounter::Tick); }

    int frames = 0;

private:
    void Tick(float /*dt*/) { ++frames; }
};

/// The mean over the frames of eight moves, with their landings, matches and power-ups.
Findings MeasureLogic(benchmark::State& state) {
    double frameTime = 0;
    double stepTime = 0;
    int frames = 0;
    for ([[maybe_unused]] const auto level : state) {
        HarnessOptions options = OnPhone(SavedGame{});
        options.record = false;
        Harness game(options);
        Player player(game);
        player.StartLevel(1, {.board = FilledBoard(kHighestAllowedRow - 2)});
        const FrameCounter& counter = *Stage().GetRunningScene()->AddChild(std::make_shared<FrameCounter>());

        frameTime += ThreadMicroseconds([&] {
            for (const QuadColors color : {ColorRed, ColorGreen}) {
                for (const int column : {1, 3, 6, 8}) {
                    player.Drop(color, color, column);
                }
            }
        });
        b2World& world = *Player::Model().GetCells().front()->GetBody()->GetWorld();
        stepTime += ThreadMicroseconds([&] {
            for (int step = 0; step < counter.frames; ++step) {
                world.Step(1.0f / 60, /*velocityIterations=*/4, /*positionIterations=*/1);
            }
        });
        frames += counter.frames;
    }
    return {{.unit = "us", .figure = frameTime / frames, .floor = stepTime / frames, .atMost = kMostStepsPerFrame}};
}

/// Starts each level from the map, makes a move in it, and leaves it. Returns the most draw calls of a frame.
int PlayLap(DrawnGame& game) {
    int calls = 0;
    for (int level = 1; level <= kLevelsPerLap; ++level) {
        Store().SetInt(keys::kLives, 5);
        game.player.ScrollTo(level);
        calls = std::max(calls, game.Draw());
        game.player.StartLevel(level, {.waitOutIntro = false});
        game.harness.Frames(2);
        game.harness.Stroke(Key::Enter);
        bot::Bot(game.harness, {.blind = true}).PlayMove();
        calls = std::max(calls, game.Draw());
        game.harness.Stroke(Key::Back);
        game.player.Press("GameExitButtonText");
    }
    game.player.GoToMap();
    return calls;
}

/// A software driver's textures are in this too.
double AllocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The first lap fills the caches of pictures and glyphs; what the second adds would go on growing.
Findings MeasureGrowth(benchmark::State& state) {
    DrawnGame game({.levelsWon = kLevelsPerLap});
    PlayLap(game);
    const double before = AllocatedMegabytes();
    for ([[maybe_unused]] const auto lap : state) {
        state.counters["most draw calls"] = PlayLap(game);
    }
    return {{.unit = "MB",
             .figure = AllocatedMegabytes(),
             .floor = before,
             .goal = Finding::Goal::AboveFloor,
             .atMost = kNoGrowthMegabytes}};
}

}  // namespace

void AddLogicBenchmarks(Scorecard& scorecard) {
    scorecard.Add("LogicFrame", /*iterations=*/5, MeasureLogic);
    scorecard.Add("GrowthOver100Levels", /*iterations=*/1, MeasureGrowth);
}

}  // namespace crumb::bench
