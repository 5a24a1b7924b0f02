/*
 * Finds matches and works out what they destroy, light or create. Match gathers whole groups first
 * and resolves them afterwards, and Resolve only lights power-ups, which Settle fires later
 * through Fire. Blasts may light further power-ups, so the list of fuses grows while it is worked
 * off. Losses of blocks go through Destroy, apart from a fired power-up, which Fire removes
 * itself. Points and goals are counted down in the sketch's wanted numbers, under a combo that
 * must be raised before the scoring.
 */
#include <algorithm>

#include "bot/Forecast.h"
#include "play/PlayRules.h"

namespace crumb::bot {
namespace {

constexpr std::size_t kUsualGroupSize = 8;

}  // namespace

// True if the spot is part of three or more of one colour along the step, in either direction. In
// a run over columns 3 to 5, column 3 passes by same(1) and same(2), 4 by both neighbours, 5 by
// same(-1) and same(-2).
bool Forecast::IsInRun(Spot spot, int step) const {
    const auto same = [&](int steps) {
        return m_sketch.cells[spot + steps * step].color == m_sketch.cells[spot].color;
    };
    return same(1) ? same(-1) || same(2) : same(-1) && same(-2);
}

bool Forecast::Match(std::span<const Spot> through) {
    std::bitset<kSpotCount> taken;
    std::vector<std::vector<Spot>> groups;
    for (const Spot spot : through) {
        if (At(spot).IsFood() && !taken[spot] && (IsInRun(spot, kRight) || IsInRun(spot, kUp))) {
            groups.push_back(GroupThrough(spot, taken));
        }
    }
    // Raised for all groups before any is resolved, so two groups at combo 0 both score at 2. The
    // groups themselves had to be found earlier, as resolving empties cells.
    m_combo += static_cast<int>(groups.size());
    for (const std::vector<Spot>& group : groups) {
        Resolve(group);
    }
    m_disturbed = !groups.empty();
    return m_disturbed;
}

bool Forecast::MatchAnywhere() {
    std::vector<Spot> runStarts;
    // The highest row searched is kRowCount - 3, so looking two rows up stays on the board.
    for (Spot spot = SpotAt(1, 1); spot < SpotAt(kRowCount - 2, 0); ++spot) {
        const QuadColors color = At(spot).color;
        const auto startsRun = [&](int step) {
            return At(spot + step).color == color && At(spot + 2 * step).color == color;
        };
        // Without the test for food, three empty cells in a row would pass as a run. A run of four
        // has two starts, but Match skips the second as already taken.
        if (IsFoodColor(color) && (startsRun(kRight) || startsRun(kUp))) {
            runStarts.push_back(spot);
        }
    }
    return Match(runStarts);
}

/// The runs through the cell, and those that cross them. The cell comes first.
std::vector<Spot> Forecast::GroupThrough(Spot spot, std::bitset<kSpotCount>& taken) const {
    std::vector<Spot> group;
    group.reserve(kUsualGroupSize);
    group.push_back(spot);
    taken.set(spot);
    // By index, because the group grows as it is walked. A neighbour joins only along a run: a
    // block of the same colour on top of the middle of a row of three stays out.
    for (std::size_t next = 0; next < group.size(); ++next) {
        const Spot member = group[next];
        for (const int step : kSteps) {
            const Spot neighbour = member + step;
            if (!taken[neighbour] && m_sketch.cells[neighbour].color == m_sketch.cells[spot].color &&
                IsInRun(member, step)) {
                taken.set(neighbour);
                group.push_back(neighbour);
            }
        }
    }
    return group;
}

void Forecast::Resolve(const std::vector<Spot>& group) {
    const auto powerUps = std::ranges::count_if(group, [this](Spot spot) { return At(spot).IsPowerUp(); });
    // Groups of four or more earn a power-up, unless one is already among them or the mode is
    // ClassicArcade.
    const bool earnsPowerUp = powerUps == 0 && group.size() > 3 && m_sketch.mode != Sketch::Mode::ClassicArcade;
    for (const Spot member : group) {
        if (At(member).IsPowerUp()) {
            Light(member, /*doubled=*/powerUps > 1);
        } else if (earnsPowerUp && member == group.front()) {
            MakePowerUp(group);
        } else {
            // Each power-up in the group adds a hit. With one, ice is broken by the first hit and
            // its food destroyed by the second; further hits on an emptied cell do nothing.
            for (int hit = 0; hit <= powerUps; ++hit) {
                Destroy(member, points::kMatched);
            }
        }
        for (const int step : kSteps) {
            if (At(member + step).type == QuadTypeCrate) {
                Destroy(member + step, points::kMatched);
            }
        }
    }
}

void Forecast::MakePowerUp(const std::vector<Spot>& group) {
    const auto allShare = [&group](int (*coordinate)(Spot)) {
        return std::ranges::count(group, coordinate(group[0]), coordinate) == std::ssize(group);
    };
    Cell& cell = At(group.front());
    // Reads the old type, so it has to come before the type is overwritten.
    CountKind(cell);
    if (group.size() == 4) {
        cell.type = QuadTypeLinePowerUp;
        // Four make a line power-up in any shape. Five or more make an explosion if they share one
        // row or column, and a colour power-up if they bend.
        Score(points::kLinePowerUp);
    } else if (allShare(RowOf) || allShare(ColumnOf)) {
        cell.type = QuadTypeExplosionPowerUp;
        Score(points::kExplosionPowerUp);
    } else {
        cell.type = QuadTypeColorPowerUp;
        Score(points::kColorPowerUp);
    }
}

void Forecast::Light(Spot powerUp, bool doubled) {
    // Fired fuses stay listed until Settle clears them, so a power-up caught in its own blast is
    // not lit again.
    if (std::ranges::find(m_fuses, powerUp, &Fuse::spot) == m_fuses.end()) {
        m_fuses.push_back({powerUp, doubled});
    }
}

// The fuse is taken by value, since lighting others may reallocate m_fuses during the call.
void Forecast::Fire(Fuse fuse) {
    const Cell powerUp = At(fuse.spot);
    const auto blast = [this](Spot spot) { Blast(spot); };
    // Adds 1 for a doubled fuse or for any after the first. A lone power-up leaves the combo as
    // the match set it.
    m_combo += fuse.doubled || fuse.spot != m_fuses.front().spot;

    if (powerUp.type == QuadTypeColorPowerUp) {
        Score(points::kColorPowerUp);
        for (Spot spot = 0; spot < kSpotCount; ++spot) {
            if (At(spot).color == powerUp.color) {
                Blast(spot);
            }
        }
    } else {
        const bool explodes = powerUp.type == QuadTypeExplosionPowerUp;
        const bool bothWays = fuse.doubled && !explodes;
        // Only a doubled line power-up sweeps both ways; any other sweep makes the result depend
        // on the direction chosen by the caller.
        m_dependsOnSweeps = m_dependsOnSweeps || !bothWays;
        Score(explodes ? points::kExplosionPowerUp : points::kLinePowerUp);
        for (const int step : kSteps) {
            if (bothWays || (step == kUp || step == kDown) == m_sweepsVertically) {
                m_sketch.Sweep(fuse.spot, step, blast);
            }
        }
        if (explodes) {
            ForSquare(fuse.spot, /*radius=*/fuse.doubled ? 2 : 1, blast);
        }
    }
    // Emptied last, without Destroy, so the power-up brings no points for matched or blasted food.
    At(fuse.spot) = {};
}

void Forecast::Blast(Spot spot) {
    if (At(spot).IsPowerUp()) {
        Light(spot, /*doubled=*/false);
    } else if (At(spot).type != QuadTypeFriendly) {
        Destroy(spot, points::kBlasted);
    }
}

void Forecast::Destroy(Spot spot, int points) {
    Cell& cell = At(spot);
    // Makes repeated hits harmless: empty cells and walls neither score nor count.
    if (!cell.IsBlock()) {
        return;
    }
    m_disturbed = true;
    Score(cell.type >= QuadTypeCrate || cell.color == ColorBlack ? 2 * points : points);
    CountKind(cell);
    // Ice takes one hit for itself and leaves its food in place, so the colour's goal is not
    // touched yet.
    if (cell.type == QuadTypeIce) {
        cell.type = QuadTypeNormal;
        return;
    }
    if (cell.color <= ColorBlack && !cell.IsPowerUp()) {
        --m_sketch.wanted[cell.color];
    }
    // Frees a linked partner to fall alone. The step must be read before the cell is emptied; for
    // a single block it is 0 and points to the block itself.
    At(spot + cell.step).step = 0;
    cell = {};
}

void Forecast::CountKind(const Cell& cell) {
    if (const std::optional<UiObjectiveSprite> objective = ObjectiveOf(cell.type)) {
        // May go below zero once the goal is met.
        --m_sketch.wanted[*objective];
    }
}

}  // namespace crumb::bot
