#pragma once

#include <optional>
#include <random>

#include "bot/Routes.h"
#include "play/QuadsController.h"
#include "support/Harness.h"

namespace crumb::bot {

enum class Outcome { Undecided, Won, Lost };

struct BotOptions {
    /// Drops each pair anywhere that it can get to, by chance.
    bool blind = false;
    /// Plays as a person new to the game: for the most at once, with a slip now and then.
    bool casual = false;
    /// Of blind and casual play. The game's own generator is never touched.
    unsigned seed = 0;
};

/// Plays player 1's board on the game screen, by keys and taps and from what is to be seen there. It does as a lesson
/// says, and otherwise uses no helper. One bot plays one attempt at a level. A game that gets stuck throws.
class Bot {
public:
    explicit Bot(Harness& game, BotOptions options = {});

    /// Steers the next pair to its landing. It returns with the board still settling, or when the level has ended.
    void PlayMove();
    /// Returns when the end panel or the offer of a revive is up.
    Outcome PlayToEnd();
    Outcome GetOutcome() const { return m_outcome; }

private:
    // Bot.cpp
    bool HasEnded() const;
    bool IsMyTurn() const;
    void WaitForTurn();
    Pose SeePose() const;
    std::vector<Waypoint> PlanWay();
    /// False when the pair has got elsewhere, by dropping on its own.
    bool Follow(const std::vector<Waypoint>& way);

    // BotLessons.cpp
    void FollowLesson();
    void ReadDemonstration();
    void BuyFirstHelper();
    void AimHelper();

    Harness& m_game;
    BotOptions m_options;
    std::minstd_rand m_chance;
    const QuadsController& m_controller;
    const GameModel& m_model;
    /// Where a lesson's ghosts have shown the coming pair.
    std::optional<int> m_shownColumn;
    Outcome m_outcome = Outcome::Undecided;
    EventDispatcher::Subscription m_onWin;
    EventDispatcher::Subscription m_onLoss;
};

}  // namespace crumb::bot
