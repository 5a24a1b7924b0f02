/*
 * Runs the game under the test harness with a GL renderer in place of the harness's own choice,
 * and builds a board for it to draw.
 */
#include "DrawnGame.h"

#include "host/render/GlGraphics.h"

namespace crumb::bench {
namespace {

HarnessOptions WithRenderer(HarnessOptions options) {
    options.makeGraphics = GlGraphics::CreateOffscreen;
    options.record = false;
    return options;
}

}  // namespace

DrawnGame::DrawnGame(const SavedGame& saved) : harness(WithRenderer(OnPhone(saved))) {}

int DrawnGame::Draw() {
    Engine::Get().Draw();
    glFinish();
    return dynamic_cast<GlGraphics&>(Engine::Get().GetHost().graphics).GetDrawCalls();
}

LevelTextFile FilledBoard(int rowCount) {
    Rows rows;
    for (int row = 0; row < rowCount; ++row) {
        // Each row starts two colours further on: row 0 with R, row 1 with Y, row 2 with B. So
        // neighbours differ both along and across the rows.
        rows.push_back("X" + std::string("RGYPBRGYPBRGY").substr(row * 2 % 5, kColumnCount - 2) + "X");
    }
    return DrawLevel(rows, {{"[moves]", 30}, {"[possibleColors]", 5}, {"[score]", 100000}});
}

}  // namespace crumb::bench
