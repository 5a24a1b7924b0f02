#pragma once

#include <string>

namespace crumb {

/// 0 is the arcade board, 1 to 60 the levels.
using LeaderboardIndex = int;
inline constexpr LeaderboardIndex kAllLeaderboards = -1;
inline constexpr LeaderboardIndex kArcadeLeaderboard = 0;
inline constexpr LeaderboardIndex kLastLeaderboard = 60;

enum AchievementIndex : int {
    AchievementFirstLevel,
    AchievementArcade9000,
    AchievementArcade25000,
    AchievementArcade50000,
    AchievementLevelSet1,
    AchievementLevelSet2,
    AchievementLevelSet3,
    AchievementLevelSet4,
    AchievementLevelSet5,
    AchievementLevelSet6,
    AchievementLevelSet7,
    AchievementCount,
};

/// Leaderboards and achievements. Signed out, or with an index out of range, nothing happens.
class GameSharing {
public:
    GameSharing() = delete;

    static void SubmitScore(int score, LeaderboardIndex board);
    static void ShowLeaderboards(LeaderboardIndex board);
    static void UnlockAchivement(int index);
    static void ShowAchievementsUI();

    /// What the game services call a board or an achievement.
    static std::string LeaderboardId(LeaderboardIndex board);
    static std::string AchievementId(int index);
};

}  // namespace crumb
