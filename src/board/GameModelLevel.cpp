#include <algorithm>
#include <cstdlib>
#include <optional>

#include "board/GameModel.h"
#include "board/MultiplayerLocal.h"
#include "engine/Engine.h"

namespace crumb {
namespace {

/// A level file draws the grid top row first. Line 0, the top wall, is not read; the tags follow the grid.
constexpr int kBottomRowLine = kRowCount - 1;
constexpr int kFirstTagLine = kRowCount;

/// A crowded board of two colours may never come out free of matches.
constexpr int kMostRecoloringRounds = 2000;

struct CellSymbol {
    char symbol;
    std::optional<QuadColors> color;  ///< none: a random food colour
    QuadType type = QuadTypeNormal;
    bool isWall = false;
};

constexpr std::optional<QuadColors> kRandom;
constexpr CellSymbol kCellSymbols[] = {
    {'R', ColorRed},
    {'G', ColorGreen},
    {'Y', ColorYellow},
    {'P', ColorPurple},
    {'B', ColorBlue},
    {'N', ColorBlack},
    {'A', kRandom},
    {'E', ColorEmpty},
    {'X', ColorWall, QuadTypeNormal, /*isWall=*/true},
    {'0', ColorEmpty, QuadTypeNone, /*isWall=*/true},
    {'U', ColorEmpty, QuadTypeGate},
    {'#', ColorNone, QuadTypeCrate},
    {'F', ColorNone, QuadTypeFriendly},
    {'b', kRandom, QuadTypeBubble},
    {'M', kRandom, QuadTypeMonster},
    {'I', kRandom, QuadTypeIce},
    {'C', kRandom, QuadTypeChameleon},
    {'s', kRandom, QuadTypeLinePowerUp},
    {'S', kRandom, QuadTypeExplosionPowerUp},
    {'$', kRandom, QuadTypeColorPowerUp},
    {'<', ColorNone, QuadTypeCreator, /*isWall=*/true},
    {'>', ColorNone, QuadTypeCreator, /*isWall=*/true},
    {'v', ColorNone, QuadTypeCreator, /*isWall=*/true},
};

/// Hands each tag line and the number on the line after it to `read`, from the end, so that where a tag stands twice
/// the first one holds. A tag on the last line has the value 0.
template <class Read>
void ReadTagsFromTheEnd(const LevelTextFile& lines, Read read) {
    for (std::size_t line = lines.size(); line-- > kFirstTagLine;) {
        read(lines[line], line + 1 < lines.size() ? ZoUtils::to_int(lines[line + 1]) : 0);
    }
}

/// The food of one colour that the grid draws and that is still there at the first move: the board reads 11 columns
/// of each line, and recolours every run of three or more before play.
int KeptFoodOf(const LevelTextFile& lines, QuadColors color) {
    const char symbol = std::ranges::find_if(kCellSymbols, [color](const CellSymbol& entry) {
                            return entry.color == color && entry.type == QuadTypeNormal;
                        })->symbol;
    const int lastLine = std::min<int>(std::ssize(lines), kFirstTagLine) - 1;
    const auto holds = [&](int line, int column) {
        return line >= 1 && line <= lastLine && column >= 0 && column < kColumnCount &&
               column < std::ssize(lines[line]) && lines[line][column] == symbol;
    };
    const auto runThrough = [&holds](int line, int column, int lineStep, int columnStep) {
        int length = 1;
        for (const int way : {-1, 1}) {
            for (int step = 1; holds(line + way * step * lineStep, column + way * step * columnStep); ++step) {
                ++length;
            }
        }
        return length;
    };
    int kept = 0;
    for (int line = 1; line <= lastLine; ++line) {
        for (int column = 0; column < kColumnCount; ++column) {
            kept += holds(line, column) && runThrough(line, column, 0, 1) < kShortestRun &&
                    runThrough(line, column, 1, 0) < kShortestRun;
        }
    }
    return kept;
}

}  // namespace

bool GameModel::DrawsABoard(const LevelTextFile& lines) {
    return std::ssize(lines) > kFirstTagLine && std::any_of(lines.begin() + 1, lines.begin() + kFirstTagLine,
                                                            [](const std::string& row) { return !row.empty(); });
}

bool GameModel::AsksForAnObjective(const LevelTextFile& lines) {
    std::array<int, kObjectiveKindCount> asked{};
    // A level that does not say plays with the colours of the level before, or the three of a fresh board, so it is
    // sure only of the fewest that any level plays with.
    int colors = kFewestColors;
    ReadTagsFromTheEnd(lines, [&asked, &colors](const std::string& tag, int value) {
        const auto objective = std::ranges::find(kObjectives, tag, &ObjectiveInfo::levelTag);
        if (objective != kObjectives.end()) {
            asked[objective->kind] = value;
        } else if (tag == "[possibleColors]") {
            colors = std::clamp(value, kFewestColors, kMostColors);
        }
    });
    // The pairs bring only the level's first colours of food, so a goal of another food can be met only with what the
    // board keeps of it, which a helper or a power-up can still clear. A level is won with every goal met, so one that
    // cannot be met leaves nothing to play for.
    for (int color = colors; color < kMostColors; ++color) {
        if (asked[color] > KeptFoodOf(lines, static_cast<QuadColors>(color))) {
            return false;
        }
    }
    return std::ranges::any_of(asked, [](int amount) { return amount > 0; });
}

void GameModel::SetPossibleColors(int count) {
    m_possibleColors = std::clamp(count, kFewestColors, kMostColors);
}

bool GameModel::LoadLevel(int starterPowerUp, std::int64_t seed) {
    if (m_grid.empty()) {
        return starterPowerUp <= 0;
    }
    for (Quad* cell : m_cells) {
        cell->Reset();
    }
    m_fallingQuads.clear();
    if (MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        if (seed == 0) {
            seed = m_lastTime = ThisDevice().Now();
        }
        std::srand(static_cast<unsigned>(seed));
    }

    bool starterPlaced = starterPowerUp <= 0;
    if (std::ssize(m_levelText) > kFirstTagLine) {
        ReadTags();
        ReadGrid();
        if (!starterPlaced) {
            starterPlaced = PlaceStarter(static_cast<QuadType>(starterPowerUp));
        }
        EnsureNoQuadsMatchAtStart();
    }
    m_bubbles = GetQuadsOfThisTypeAndColor(QuadTypeBubble, ColorNone);
    RefreshMonstersVector();
    RefreshQuadCreatorsVector();
    if (m_isArcade) {
        SetUpArcadeBoard();
    }
    m_totalQuads = static_cast<int>(std::ranges::count_if(m_cells, &Quad::HoldsBlock));
    return starterPlaced;
}

void GameModel::ReadTags() {
    ReadTagsFromTheEnd(m_levelText, [this](const std::string& tag, int value) {
        const auto objective = std::ranges::find(kObjectives, tag, &ObjectiveInfo::levelTag);
        if (objective != kObjectives.end()) {
            m_objectives[objective->kind] = value;
        } else if (tag == "[moves]") {
            m_movesLeft = value;
        } else if (tag == "[scorePercentage]") {
            m_scoreObjectivePercentage = value;
        } else if (tag == "[possibleColors]") {
            SetPossibleColors(value);
        }
    });
}

void GameModel::ReadGrid() {
    for (int row = 0; row < kBottomRowLine; ++row) {
        const std::string& line = m_levelText[kBottomRowLine - row];
        for (int column = 0; column < kColumnCount && column < std::ssize(line); ++column) {
            ReadCell(*m_grid[row][column], line[column]);
        }
    }
}

void GameModel::ReadCell(Quad& cell, char symbol) {
    const auto found = std::ranges::find(kCellSymbols, symbol, &CellSymbol::symbol);
    const CellSymbol entry = found != std::end(kCellSymbols) ? *found : CellSymbol{symbol, cell.GetQuadColor()};
    cell.SetIsWall(entry.isWall);
    cell.SetBlock(entry.color ? *entry.color : RandomColor(m_possibleColors), entry.type);
    if (entry.type == QuadTypeCreator) {
        cell.SetSpriteDirection(symbol);
    }
}

bool GameModel::PlaceStarter(QuadType powerUp) {
    const auto fits = [](const Quad* cell) {
        return cell->GetRow() <= kHighestAllowedRow && !cell->IsWall() && !cell->IsSpecialQuad();
    };
    if (std::ranges::none_of(m_cells, fits)) {
        return false;
    }
    Quad* cell = nullptr;
    do {
        const int row = std::rand() % (kHighestAllowedRow + 1);
        cell = m_grid[row][std::rand() % kColumnCount];
    } while (!fits(cell));
    cell->SetBlock(RandomColor(m_possibleColors), powerUp);
    return true;
}

void GameModel::EnsureNoQuadsMatchAtStart() {
    for (int round = 0; round < kMostRecoloringRounds; ++round) {
        const std::vector<MatchGroup> groups = GetAndPairUpMatchingQuads(m_cells);
        if (groups.empty()) {
            return;
        }
        for (const MatchGroup& group : groups) {
            for (Quad* member : group) {
                member->SetBlock(RandomColor(m_possibleColors), member->GetQuadType());
            }
        }
    }
}

void GameModel::RandomizeColorOfAllQuads() {
    for (Quad* cell : CellsWhere(&Quad::IsColoredQuad)) {
        // Read first: the reset takes the kind away with the overlay.
        const QuadType type = cell->GetQuadType();
        cell->Reset();
        cell->SetBlock(RandomColor(m_possibleColors), type);
        cell->SetupIceBlock();
        cell->SetupChameleonBlock();
        if (type == QuadTypeIce || type == QuadTypeChameleon || !cell->IsSpecialQuad()) {
            cell->RunBounceAnimation();
        }
    }
    EnsureNoQuadsMatchAtStart();
}

}  // namespace crumb
