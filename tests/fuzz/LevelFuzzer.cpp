#include <cstdlib>
#include <random>

#include "board/GameModel.h"
#include "foundation/Events.h"
#include "fuzz/Fuzzer.h"
#include "support/BoardDriver.h"

using namespace crumb;

namespace {

constexpr int kTurns = 3;

/// Lives as long as the process.
BoardDriver& StartBoard() {
    static BoardDriver board;
    board.Attach(*new Harness({.firstScene = BoardScreen::createScene, .record = false}));
    return board;
}

}  // namespace

/// Reads the input as a level file, and plays a few turns. The driver throws when a chain or a drop never ends.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BoardDriver& board = StartBoard();

    // The moves follow from the input's length, which most mutations leave alone.
    const auto seed = static_cast<unsigned>(size);
    std::mt19937 chance(seed);
    const auto below = [&chance](int limit) { return static_cast<int>(chance() % limit); };
    std::srand(seed);

    SendEvent(events::kDestroyFlyingChickens);
    const LevelTextFile file = ZoUtils::SplitLevelText(std::string(data, data + size));
    // The map reads the file for its check before it is played; the board is played here whatever that finds.
    static_cast<void>(GameModel::IsPlayable(file, /*arcade=*/false));
    board.PrepareFile(file, {.levelId = 20, .starter = below(4)});
    board.Settle();
    for (int turn = 0; turn < kTurns && !board.IsOver(); ++turn) {
        if (below(4) == 0) {
            const auto helper = static_cast<TutorialState>(HelperDeathTouchMode + below(4));
            board.UseHelper(helper, below(kRowCount), below(kColumnCount));
        } else {
            board.Steer(below(kColumnCount), below(4));
            if (board.Controller().IsPairInPlay()) {
                board.Land();
            }
        }
        board.Settle();
    }
    return 0;
}
