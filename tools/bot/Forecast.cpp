/*
 * Plays one landing out on a copy of the board. Land puts the pair down, then Settle repeats
 * firing, falling and matching until nothing changes. On a lively board the timed blocks and
 * creators act after that. m_disturbed carries the need for another round between the steps, while
 * m_fuses and m_usedGates hold work put off until the board is ready for it.
 */
#include "bot/Forecast.h"

#include <algorithm>
#include <utility>

namespace crumb::bot {
namespace {

constexpr int kFriendlyPoints = 100;
constexpr Spot kFirstSpot = SpotAt(1, 1);
constexpr Spot kEndSpot = SpotAt(kRowCount - 1, 0);

}  // namespace

Forecast::Forecast(const Sketch& before, const Waypoint& landing, ColorPair colors, bool sweepsVertically)
    : m_sketch(before), m_sweepsVertically(sweepsVertically) {
    Land(landing, colors);
    Settle();
    if (m_sketch.isLively) {
        for (Cell& cell : m_sketch.cells) {
            // Subtracts 1 from a running timer and 0 from one that has run out, so no timer goes
            // below zero.
            cell.timer -= cell.timer > 0;
        }
        if (LetBlocksAct()) {
            Settle();
        }
    }
    if (m_sketch.wanted[ObjectiveClearLevel] > 0 && std::ranges::none_of(m_sketch.cells, &Cell::IsBlock)) {
        // Tried on a copy, because an empty board fulfils this goal only when all the others are
        // met. Otherwise the goal stays open.
        Sketch cleared = m_sketch;
        cleared.wanted[ObjectiveClearLevel] = 0;
        if (cleared.IsWon()) {
            m_sketch = cleared;
        }
    }
}

void Forecast::Land(const Waypoint& landing, ColorPair colors) {
    for (Spot spot = 0; landing.closedGates.any() && spot < kSpotCount; ++spot) {
        if (landing.closedGates[spot]) {
            At(spot) = kWall;
        }
    }
    const std::array<Spot, 2> spots = landing.pose.Spots();
    // Linked blocks store the step to each other: at spots 30 and 31 the steps are 1 and -1. Zero
    // means no partner.
    const bool linked = m_sketch.mode == Sketch::Mode::ClassicArcade && !landing.pose.IsStanding();
    for (const int block : {0, 1}) {
        // Has to be noted before the block overwrites the gate's cell.
        if (At(spots[block]).type == QuadTypeGate) {
            m_usedGates.push_back(spots[block]);
        }
        At(spots[block]) = {.color = colors[block],
                            .step = static_cast<std::int8_t>(linked ? spots[1 - block] - spots[block] : 0)};
    }
    --m_sketch.movesLeft;
    // A block that hangs over an edge matches before it falls.
    if (!Match(spots) && !landing.pose.IsStanding()) {
        // If the first block drops, the second is not tried here; Settle then lets everything
        // fall. If neither drops, m_disturbed stays false and Settle has nothing to do.
        m_disturbed = Drop(spots[0]) || Drop(spots[1]);
    }
}

void Forecast::Settle() {
    // Clears the flag for this round; MatchAnywhere decides at the end whether there is another.
    while (std::exchange(m_disturbed, false)) {
        // By index, since one power-up lights the next.
        for (std::size_t next = 0; next < m_fuses.size(); ++next) {  // NOLINT(modernize-loop-convert)
            Fire(m_fuses[next]);
        }
        m_fuses.clear();
        // Gates emptied by matches or blasts close before anything can fall through them. The
        // second call is for gates passed during the fall.
        CloseUsedGates();
        while (Fall()) {
        }
        CloseUsedGates();
        m_disturbed = MatchAnywhere();
    }
}

/// True when it has collected a friendly, which leaves another gap.
bool Forecast::Fall() {
    bool collected = false;
    // Goes from the bottom row up, so a lower block has already made room when the one above it is
    // tried.
    for (Spot spot = kFirstSpot; spot < kEndSpot; ++spot) {
        if (At(spot).IsFree()) {
            continue;
        }
        const bool friendly = At(spot).type == QuadTypeFriendly;
        if (friendly && At(spot + kDown).IsWall()) {
            ++m_combo;
            Destroy(spot, kFriendlyPoints / 2);
        } else if (Drop(spot) && friendly) {
            // A friendly that has dropped asks for another pass, in which it is collected if it
            // now stands on a wall.
            collected = true;
        }
    }
    return collected;
}

/// Lets a block, with its partner, fall as far as it can.
bool Forecast::Drop(Spot spot) {
    // Zero for a single block, which makes the partner's test below repeat its own. A linked pair
    // falls only while both have room.
    const auto toPartner = At(spot).step;
    Spot here = spot;
    for (; At(here + kDown).IsFree() && At(here).Falls() && At(here + toPartner + kDown).IsFree(); here += kDown) {
        if (At(here + kDown).type == QuadTypeGate) {
            m_usedGates.push_back(here + kDown);
        }
        At(here + kDown) = std::exchange(At(here), {});
        if (toPartner != 0) {
            At(here + toPartner + kDown) = std::exchange(At(here + toPartner), {});
        }
    }
    return here != spot;
}

void Forecast::CloseUsedGates() {
    // The list is kept, so a gate that still holds a block is tried again at the next call.
    for (const Spot gate : m_usedGates) {
        if (At(gate).IsFree()) {
            At(gate) = kWall;
        }
    }
}

bool Forecast::LetBlocksAct() {
    std::vector<Spot> creators;
    for (Spot spot = 0; spot < kEndSpot; ++spot) {
        Cell& cell = At(spot);
        if (cell.type == QuadTypeCreator) {
            creators.push_back(spot);
        } else if (cell.type >= QuadTypeBubble && cell.timer == 0) {
            // Restarted before the block acts: Lift moves a bubble to a higher spot, which this
            // scan reaches later, and with a timer of 0 it would act twice.
            cell.timer = kSpecialBlockCountdown;
            if (cell.type == QuadTypeChameleon) {
                cell.color = ColorNone;
            } else if (cell.type == QuadTypeMonster) {
                Eat(spot);
            } else if (cell.type == QuadTypeBubble) {
                Lift(spot);
            }
        }
    }
    Settle();
    for (bool pushed = true; pushed;) {
        // Counts instead of stopping at the first success, so that each creator gets its push in
        // every round. The rounds end when none has room.
        pushed = std::ranges::count_if(creators, [this](Spot creator) { return Push(creator); }) > 0;
    }
    return m_disturbed;
}

void Forecast::Eat(Spot monster) {
    for (const int step : kSteps) {
        const Cell& meal = At(monster + step);
        if (meal.IsBlock() && meal.type != QuadTypeMonster && meal.type != QuadTypeFriendly) {
            // Scores nothing, yet still counts toward the goals.
            Destroy(monster + step, 0);
            return;
        }
    }
}

void Forecast::Lift(Spot bubble) {
    Spot top = bubble;
    while (At(top).IsBlock()) {
        top += kUp;
    }
    // Shifts from the top down. With a bubble in row 3 and blocks in rows 4 and 5, row 5 goes to
    // 6, 4 to 5 and 3 to 4. If the cell above the stack is not free, nothing moves.
    for (; top > bubble && At(top).IsFree(); top += kDown) {
        At(top) = std::exchange(At(top + kDown), {});
        m_disturbed = true;
    }
}

bool Forecast::Push(Spot creator) {
    const auto step = At(creator).step;
    Spot spot = creator + step;
    if (!At(spot).IsFree() || At(spot).type == QuadTypeGate) {
        return false;
    }
    // The new block slides to the last free cell in the creator's direction before it drops.
    while (At(spot + step).IsFree()) {
        spot += step;
    }
    At(spot) = {.color = ColorNone};
    Drop(spot);
    ++m_sketch.pushed;
    return true;
}

}  // namespace crumb::bot
