#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Player.h"

namespace crumb {

struct TourOptions {
    Vec2 window{540, 960};
    std::string language = "en";
    bool computer = false;
    /// Without it nothing is drawn.
    decltype(HarnessOptions::makeGraphics) makeGraphics{};
};

/// Plays the real game through every screen and state, and stops at each for someone to look. It throws when the game
/// does not go along, or logs something as missing or broken.
class Tour {
public:
    /// `name` is unique in the tour, and fit for a file.
    using Visitor = std::function<void(const std::string& name, Harness& game)>;

    Tour(TourOptions options, Visitor visitor) : m_options(std::move(options)), m_visitor(std::move(visitor)) {}

    static std::vector<std::string> ChapterNames();
    /// Each chapter launches the game afresh. One that this variant does not have makes no stop.
    void Walk(const std::string& chapterName);

private:
    struct Chapter {
        const char* name;
        void (Tour::*walk)();
        bool onPhone = true;
        bool onComputer = true;
    };
    static const std::vector<Chapter>& Chapters();

    // Tour.cpp
    void Launch(const std::optional<SavedGame>& saved);
    void Close();
    void Stop(const std::string& name, float secondsLater = 0.5f);
    void WaitForText(const std::string& textKey);
    void WaitForPair(int player = 1);
    /// Starts a level on a drawn board. The tags hold over the usual 20 moves for three reds.
    void Play(int level, const Rows& rows, Tags tags = {}, int players = 1);
    /// Drops the pair where it is, by the player's controller.
    void DropStraight(int player, QuadColors first, QuadColors second);
    Harness& Game() { return *m_game; }
    Player Me() { return Player(*m_game); }
    /// Has won that many levels, owns two of everything that they unlock, and can pay for more.
    static SavedGame Veteran(int levelsWon);

    // TourFront.cpp
    void FirstLaunch();
    void Menus();
    void Settings();
    void Unlocks();
    void Records();
    void Map();
    void Prompts();

    // TourLessons.cpp
    void FirstLesson();
    void LaterLessons();
    void BuyingLesson();
    void StartLesson(int level);
    void StopAtLargestText(const std::string& name);
    void FollowTheGhosts();

    // TourPlay.cpp
    void Zones();
    void SpecialBlocks();
    void PowerUps();
    void FoodStyles();
    void Helpers();

    // TourEndings.cpp
    void Interruptions();
    void Wins();
    void Losses();
    void Arcade();
    void TwoPlayers();
    void PileUp(int player);

    TourOptions m_options;
    Visitor m_visitor;
    std::string m_chapter;
    std::optional<Harness> m_game;
};

}  // namespace crumb
