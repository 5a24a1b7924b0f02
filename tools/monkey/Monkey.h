#pragma once

#include <deque>
#include <optional>
#include <string>

#include "monkey/Chance.h"
#include "monkey/Watch.h"
#include "support/Player.h"

namespace crumb::monkey {

/// Plays the whole game by chance, with every kind of input and interruption. The seed decides everything: the variant
/// (the computer's for every third), the window, the saved game and each move.
class Monkey {
public:
    /// Nothing may be at the store's path yet.
    Monkey(unsigned seed, const std::string& storePath, Tally& tally);

    /// Plays for about so many frames, and then finds its way back into a level as a player would. Throws at a finding.
    void Play(long frames);
    /// The last moves, and what is on screen.
    std::string Describe() const;

private:
    struct Move {
        const char* name;
        void (Monkey::*make)();
        /// How often it comes when it is anyone's guess, and when the monkey means to get on with a level.
        int whenWild = 0;
        int whenPlaying = 0;
    };

    // Monkey.cpp
    SavedGame ChooseSavedGame();
    void OnLaunch();
    void ShortenLevel(int level);
    void AfterFrame();
    Move ChooseMove(const std::string& screen, bool wild);
    void MakeMove(bool wild);
    void Note(const std::string& detail) { m_trail.back() += " " + detail; }

    // MonkeyMoves.cpp
    Vec2 ChooseButton();
    Vec2 ChoosePoint();
    Key ChooseKey();
    void TapButton();
    void TapGreenButton();
    void UseHelper();
    void TapAnywhere();
    void Drag();
    void MoveAFinger();
    void PressTwoButtons();
    void StrokeKey();
    void GoBack();
    void ToggleKey();
    void UsePad();
    void DropPair();
    void Hesitate();
    void Wait();
    void Minimise();
    void JumpClock();
    void ToggleAds();
    void Restart();

    // MonkeyWayBack.cpp
    void FindWayBack();
    void LetGo();
    void WaitForSignOfLife();
    void BackOutToMenu();
    void PlayAMoveOfALevel();

    static const Move kMoves[];

    Chance m_chance;
    Tally& m_tally;
    Watch m_watch;
    long m_frames = 0;
    std::int64_t m_latestTime = 0;
    std::deque<std::string> m_trail;
    /// Where the fingers are that stay down between moves.
    std::map<int, Vec2> m_fingers;
    EventDispatcher::Subscription m_onLevelSelected;
    std::optional<Harness> m_game;
};

}  // namespace crumb::monkey
