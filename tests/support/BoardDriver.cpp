/*
 * Loads a drawn level onto the running BoardScreen and plays it with key strokes and taps. Attach
 * comes first, since the other steps use the harness and screen that it stores. A level then goes
 * through PrepareFile, optional painting and Settle, and a move through Drop, which colours,
 * steers and lands the pair; the caller settles afterwards. The won and lost flags, set by the
 * screen's events, end a wait for a pair that will not return.
 */
#include "support/BoardDriver.h"

#include <stdexcept>

#include "board/BoardLayer.h"
#include "board/ModelAccessor.h"
#include "foundation/Events.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

/// Creators that fill a whole board take minutes.
constexpr float kPatienceSeconds = 900;

}  // namespace

void BoardDriver::Attach(Harness& game) {
    m_harness = &game;
    m_screen = Stage().FindRunning<BoardScreen>();
    // The listeners keep a pointer to this driver, so it must stay in place while the screen can
    // send events.
    m_screen->Listen(events::kGameWon, [this](const std::string&) { m_won = true; });
    m_screen->Listen(events::kGameLost, [this](const std::string&) { m_lost = true; });
}

GameModel& BoardDriver::Model(int player) {
    return *ModelAccessor::GetInstance()->GetGameModel(player);
}

void BoardDriver::PrepareFile(const LevelTextFile& lines, const BoardSetup& setup) {
    // Flags left from an earlier level would make Settle return at once.
    m_won = m_lost = false;
    GameModel& model = Model();
    model.ResetScoreAndObjectivesData();
    Controller().Reset(/*resetGrid=*/true);
    model.SetArcadeMode(setup.mode != BoardSetup::MapLevel);
    model.SetClassicArcadeMode(setup.mode == BoardSetup::ClassicArcade);
    model.GetArcadeModeManager()->SetCurrentLevel(setup.arcadeStartLevel);
    // The arcade mode must be set by now, because it decides the id: an arcade board is level 0,
    // whatever the setup says.
    model.SetCurrentLevelid(model.IsArcadeMode() ? 0 : setup.levelId);
    model.SetCurrentLevelTextFile(lines);
    model.LoadLevel(setup.starter, /*seed=*/0);
    model.ChangeQuadsSpriteId(FoodStyleDefault);
    m_screen->StartPlay();
}

void BoardDriver::Prepare(const Rows& rows, const BoardSetup& setup) {
    Tags tags = setup.tags;
    tags.insert(tags.end(), {{"[possibleColors]", 3}, {"[moves]", 50}, {"[score]", 1'000'000'000}});
    PrepareFile(DrawLevel(rows, tags), setup);
    // Painting follows the load, which has already given the blocks their colours.
    if (setup.asDrawn) {
        Paint(rows, setup.paint);
    }
}

void BoardDriver::Paint(const Rows& rows, const std::string& paint) {
    // The position of a letter is the numeric value of its colour, so the order must match
    // QuadColors. The paint string may hold only these letters.
    constexpr std::string_view kColorSymbols = "RGYPB";
    auto next = paint.begin();
    // The first string is the highest row: three strings fill rows 3, 2 and 1.
    int row = static_cast<int>(rows.size());
    for (const std::string& symbols : rows) {
        for (int column = 0; column < kColumnCount && column < std::ssize(symbols); ++column) {
            Quad& cell = Cell(row, column);
            char symbol = symbols[column];
            // Skipped cells use up no letter of the paint.
            if (!cell.IsColoredQuad() || symbol == 'E') {
                continue;
            }
            if (kColorSymbols.find(symbol) == std::string_view::npos) {
                // Once the paint is used up, an even sum of row and column gives purple and an odd
                // one blue: row 2, column 3 is blue.
                symbol = next != paint.end() ? *next++ : "PB"[(row + column) % 2];
            }
            cell.SetBlock(static_cast<QuadColors>(kColorSymbols.find(symbol)), cell.GetQuadType());
        }
        --row;
    }
}

void BoardDriver::Load(const Rows& rows, const BoardSetup& setup) {
    Prepare(rows, setup);
    Settle();
}

void BoardDriver::Steer(int column, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        m_harness->Stroke(Key::Space);
    }
    // Read after the turns, which can change the pair's columns. With the pair in columns 5 and 6,
    // a target of 3 gives -2, so two strokes to the left.
    const PairPlacement pair = Controller().GetPairPlacement();
    const int distance = column - std::min(pair[0].column, pair[1].column);
    for (int step = 0; step < std::abs(distance); ++step) {
        m_harness->Stroke(distance < 0 ? Key::A : Key::D);
    }
}

void BoardDriver::Land() {
    // The landing is recognised by the falling count of moves, so the count is taken before the
    // key goes down.
    const int moves = Model().GetMovesLeft();
    Engine::Get().GetInput().KeyPressed(Key::S);
    RunUntil([moves] { return Model().GetMovesLeft() < moves; }, "the pair's drop");
    Engine::Get().GetInput().KeyReleased(Key::S);
}

void BoardDriver::Drop(QuadColors first, QuadColors second, int column, int turns) {
    const QuadList pair = Controller().GetUserControlledQuads();
    pair[0]->SetQuadColor(first);
    pair[1]->SetQuadColor(second);
    Steer(column, turns);
    Land();
}

void BoardDriver::Settle() {
    RunUntil([this] { return Controller().IsPairInPlay() || IsOver(); }, "the settle chain");
}

void BoardDriver::UseHelper(TutorialState mode, int row, int column) {
    Controller().GetTutorialManager()->TutorialHelper("", mode, /*fontSize=*/12, /*hideSkip=*/true);
    Controller().ToggleTickState(false);
    // The ticks stop and the pair is hidden before the tap, and the ticks resume only after it.
    Controller().SetPairVisible(false);
    const Sprite& cell = *Cell(row, column).GetSprite();
    m_harness->Tap(FromBoardLayer(*cell.GetParent(), cell.GetPosition()));
    Controller().ToggleTickState(true);
}

void BoardDriver::RunUntil(const std::function<bool()>& condition, const std::string& what) const {
    if (!m_harness->RunUntil(condition, kPatienceSeconds)) {
        std::string message = what + " does not end on this board:";
        for (const std::string& row : Board()) {
            message += "\n" + row;
        }
        // An exception ends the whole test from inside a helper, where a failed ASSERT would only
        // leave the current function.
        throw std::runtime_error(message);
    }
}

}  // namespace crumb
