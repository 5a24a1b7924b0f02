/*
 * Turns drawn rows into the lines of a level file, and a board back into rows of the same width,
 * so that a test can compare the two as text. It also inspects a resting board and lists in words
 * whatever contradicts itself, in single cells or in the model's totals and lists.
 */
#include "support/BoardText.h"

#include <algorithm>

namespace crumb {
namespace {

const std::string kWallRow = "XXXXXXXXXXX";
const std::string kEmptyRow = "XEEEEEEEEEX";
constexpr int kHighestRow = kRowCount - 2;

char SymbolOf(const Quad& cell) {
    if (cell.GetQuadType() == QuadTypeCreator) {
        return cell.GetSpriteDirectionFacing();
    }
    if (cell.GetQuadType() != QuadTypeNormal) {
        // Both tables are indexed by the enum's value, so a new kind or colour needs its symbol at
        // the matching position.
        return " sS$#F>bMU0IC"[cell.GetQuadType()];
    }
    return cell.IsWall() ? 'X' : "RGYPBNE?????"[cell.GetQuadColor()];
}

/// Null for a sound cell.
const char* FlawOf(const Quad& cell) {
    const b2Vec2 body = cell.GetBody()->GetPosition();
    // The physics body marks where a cell belongs. Box2D counts in metres, so its position is
    // scaled before the sprite is compared with it.
    const Vec2 home = Vec2(body.x, body.y) * kPointsPerMetre;
    const bool needsOverlay = cell.GetQuadType() == QuadTypeIce || cell.GetQuadType() == QuadTypeChameleon;
    const Sprite* overlay = cell.GetExtraSprite();

    if (cell.IsWall() && (cell.GetQuadColor() <= ColorBlack || cell.IsPowerUpQuad())) {
        return "a block is inside a wall";
    }
    if (cell.IsWall() && cell.GetQuadType() == QuadTypeNormal && cell.GetQuadColor() != ColorWall) {
        return "an empty cell is a wall";
    }
    if (cell.GetIsFalling() || cell.GetSprite()->GetPosition() != home || (overlay && overlay->GetPosition() != home)) {
        return "a sprite is off its cell";
    }
    // Ice and chameleon cells must have an overlay, and other kinds must have none. Only the first
    // flaw found in a cell is returned.
    if (needsOverlay != (overlay != nullptr)) {
        return "the overlay does not go with the kind";
    }
    const std::string& picture = cell.GetSprite()->GetPictureName();
    if (cell.HoldsBlock() && (picture == "square_XR.png" || picture == "blankFrame1.png")) {
        return "a block is invisible";
    }
    return cell.GetPowerUpStrength() != 1 ? "a cell has kept a power-up's strength" : nullptr;
}

}  // namespace

// Lays out a wall, empty rows as padding, the drawn rows at the foot, a second wall, a blank line
// and then two lines for each tag: {"[moves]", 5} becomes "[moves]" and "5". At most kHighestRow
// rows may be given, as the padding is an unsigned difference.
LevelTextFile DrawLevel(const Rows& rows, const Tags& tags) {
    LevelTextFile lines{kWallRow};
    lines.insert(lines.end(), kHighestRow - rows.size(), kEmptyRow);
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.insert(lines.end(), {kWallRow, ""});
    for (const auto& [tag, value] : tags) {
        lines.insert(lines.end(), {tag, std::to_string(value)});
    }
    return lines;
}

std::string RowText(const GameModel& model, int row) {
    std::string text;
    for (const Quad* cell : model.GetQuads().at(row)) {
        text += SymbolOf(*cell);
    }
    return text;
}

Rows BoardText(const GameModel& model) {
    Rows rows;
    for (int row = kHighestRow; row >= 1; --row) {
        // Empty rows are left out only above the highest occupied one. Blocks in rows 3 and 1 give
        // three strings, with the empty row 2 between them, and an empty board gives none.
        if (const std::string text = RowText(model, row); !rows.empty() || text != kEmptyRow) {
            rows.push_back(text);
        }
    }
    return rows;
}

std::vector<std::string> FindFlawsAtRest(const GameModel& model) {
    std::vector<std::string> flaws;
    const auto expect = [&flaws](bool holds, const char* flaw) {
        if (!holds) {
            flaws.emplace_back(flaw);
        }
    };
    const auto listsAll = [&model](const QuadList& list, QuadType type) {
        // The order does not matter, but a missing, extra or repeated cell does.
        return std::ranges::is_permutation(list, model.GetQuadsOfThisTypeAndColor(type, ColorNone));
    };
    // Call this only once the board has settled, since a falling block counts as a flaw.
    expect(model.GetAndPairUpMatchingQuads(model.GetCells()).empty(), "a match stands");
    expect(model.GetTotalQuads() == std::ranges::count_if(model.GetCells(), &Quad::HoldsBlock), "the total is wrong");
    expect(listsAll(model.GetQuadsMonsters(), QuadTypeMonster), "the monster list is wrong");
    expect(listsAll(model.GetQuadsBubble(), QuadTypeBubble), "the bubble list is wrong");
    expect(listsAll(model.GetQuadsCreator(), QuadTypeCreator), "the creator list is wrong");
    for (const Quad* cell : model.GetCells()) {
        if (const char* flaw = FlawOf(*cell)) {
            flaws.push_back(std::string(flaw) + " in row " + std::to_string(cell->GetRow()) + ", column " +
                            std::to_string(cell->GetColumn()));
        }
    }
    return flaws;
}

}  // namespace crumb
