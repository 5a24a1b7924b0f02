#pragma once

#include <map>
#include <string>

#include "support/Harness.h"

namespace crumb::monkey {

/// How often each screen was seen and each thing happened, by name.
using Tally = std::map<std::string, long>;

/// Looks on while the game is played, and throws at what no input may bring about.
class Watch {
public:
    explicit Watch(Tally& tally) : m_tally(tally) {}

    /// After each launch.
    void Attach(Harness& game);
    void CheckFrame();
    /// The checks that are too dear for every frame.
    void CheckClosely();

private:
    /// What has happened since a level's intro began.
    struct Attempt {
        bool isWon = false;
        bool awaitsRevive = false;
        bool hasCostALife = false;
        bool isRecorded = false;
    };

    void OnEvent(std::string_view name, const std::string& payload);
    void OnLevelEvent(std::string_view name);
    void CheckBelongings() const;
    void CheckRecords();
    void CheckBoards() const;

    Tally& m_tally;
    Harness* m_game = nullptr;
    /// What the announced changes add up to.
    int m_coins = 0;
    int m_paymentsWithoutGoods = 0;
    std::map<std::string, int> m_records;
    Attempt m_attempt;
};

}  // namespace crumb::monkey
