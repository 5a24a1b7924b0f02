#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "board/MultiplayerLocal.h"
#include "bot/Routes.h"
#include "bot/Sketch.h"

namespace crumb::bot {

/// Works out on a sketch what a landing will set off. What the game leaves to chance is guessed: a monster eats in the
/// likeliest direction, new colours match nothing, and the caller says which way the line power-ups go.
class Forecast {
public:
    Forecast(const Sketch& before, const Waypoint& landing, ColorPair colors, bool sweepsVertically);

    const Sketch& After() const { return m_sketch; }
    /// Whether sweeps the other way would have given another board.
    bool DependsOnSweeps() const { return m_dependsOnSweeps; }

private:
    struct Fuse {
        Spot spot;
        bool doubled;
    };

    // The chain (Forecast.cpp).
    void Land(const Waypoint& landing, ColorPair colors);
    void Settle();
    bool Fall();
    bool Drop(Spot spot);
    void CloseUsedGates();
    bool LetBlocksAct();
    void Eat(Spot monster);
    void Lift(Spot bubble);
    bool Push(Spot creator);

    // Destruction (ForecastMatches.cpp).
    bool IsInRun(Spot spot, int step) const;
    bool Match(std::span<const Spot> through);
    bool MatchAnywhere();
    std::vector<Spot> GroupThrough(Spot spot, std::bitset<kSpotCount>& taken) const;
    void Resolve(const std::vector<Spot>& group);
    void MakePowerUp(const std::vector<Spot>& group);
    void Light(Spot powerUp, bool doubled);
    void Fire(Fuse fuse);
    void Blast(Spot spot);
    void Destroy(Spot spot, int points);
    void CountKind(const Cell& cell);
    void Score(int points) { m_sketch.wanted[ObjectiveScore] -= points * m_combo; }

    Cell& At(Spot spot) { return m_sketch.cells[spot]; }

    Sketch m_sketch;
    bool m_sweepsVertically;
    bool m_dependsOnSweeps = false;
    int m_combo = 0;
    /// Whether a block has gone or moved since the last search for matches.
    bool m_disturbed = false;
    std::vector<Fuse> m_fuses;
    std::vector<Spot> m_usedGates;
};

}  // namespace crumb::bot
