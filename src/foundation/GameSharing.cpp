/*
 * Guards the game services: a call goes on to NativeUtils when the player is signed in and the
 * index is in range, and is dropped silently otherwise. Identifiers are put together here from the
 * configured prefix and the index.
 */
#include "foundation/GameSharing.h"

#include "foundation/BuildSettings.h"
#include "foundation/NativeUtils.h"

namespace crumb {
namespace {

bool IsLeaderboard(LeaderboardIndex board) {
    // kAllLeaderboards is -1 and fails this test, so no score can be submitted to it;
    // ShowLeaderboards handles it in a branch of its own.
    return board >= kArcadeLeaderboard && board <= kLastLeaderboard;
}

}  // namespace

void GameSharing::SubmitScore(int score, LeaderboardIndex board) {
    if (NativeUtils::isSignedIn() && IsLeaderboard(board)) {
        NativeUtils::submitScore(LeaderboardId(board), score);
    }
}

void GameSharing::ShowLeaderboards(LeaderboardIndex board) {
    if (!NativeUtils::isSignedIn()) {
        return;
    }
    if (IsLeaderboard(board)) {
        NativeUtils::showLeaderboard(LeaderboardId(board));
    } else if (board == kAllLeaderboards) {
        NativeUtils::showLeaderboards();
    }
}

void GameSharing::UnlockAchivement(int index) {
    // AchievementCount is one past the last index, so 0 to 10 pass and 11 doesn't.
    if (NativeUtils::isSignedIn() && index >= 0 && index < AchievementCount) {
        NativeUtils::unlockAchievement(AchievementId(index));
    }
}

void GameSharing::ShowAchievementsUI() {
    if (NativeUtils::isSignedIn()) {
        NativeUtils::showAchievements();
    }
}

std::string GameSharing::LeaderboardId(LeaderboardIndex board) {
    return std::string(config::kLeaderboardIdPrefix) + std::to_string(board);
}

std::string GameSharing::AchievementId(int index) {
    return std::string(config::kAchievementIdPrefix) + std::to_string(index);
}

}  // namespace crumb
