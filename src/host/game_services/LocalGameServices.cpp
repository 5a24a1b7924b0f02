/*
 * Answers the game's calls to its Java side from the local store, choosing what to do by the
 * method's name. Submitted scores and unlocked achievements are written under keys built from
 * their ids, and the two list functions read the same keys back to fill a RecordsPanel, which the
 * stage shows as its modal node. Names that are not handled do nothing, or give false or 0.
 */
#include "host/game_services/LocalGameServices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/GameSharing.h"
#include "foundation/Widgets.h"
#include "host/game_services/RecordsPanel.h"

namespace crumb {
namespace {

constexpr float kPhoneDiagonalInches = 6;
constexpr float kTabletDiagonalInches = 10;
/// Tablets are 16:10 or squarer, phones 5:3 or longer.
constexpr float kLongestTabletShape = 1.63f;

// Writing and reading both build the key here. A changed prefix would leave the scores already
// stored out of reach.
std::string BestScoreKey(const std::string& leaderboard) {
    return "gameServices:best:" + leaderboard;
}

std::string UnlockedKey(const std::string& achievement) {
    return "gameServices:unlocked:" + achievement;
}

// Guesses the density from the window's shape, in either orientation, and an assumed diagonal.
// 1920x1080 has a ratio of 1.78, so it is a phone: 2203 pixels / 6 inches, rounded up, is 368.
// 2048x1536 has 1.33, a tablet: 2560 / 10 is 256.
int PixelsPerInch(Vec2 window) {
    const bool isTablet = std::max(window.x, window.y) / std::min(window.x, window.y) < kLongestTabletShape;
    return static_cast<int>(std::ceil(glm::length(window) / (isTablet ? kTabletDiagonalInches : kPhoneDiagonalInches)));
}

/// Opens at the given board, if any.
void ShowLeaderboards(const std::string& featuredId) {
    const std::string level = TextOf("GameLevelText");
    const std::string noScore = TextOf("NoScoresText");
    std::vector<RecordsPanel::Row> rows;
    for (LeaderboardIndex board = kArcadeLeaderboard; board <= kLastLeaderboard; ++board) {
        const std::string id = GameSharing::LeaderboardId(board);
        // Zero and below count as no score: the row then shows the text for that and is drawn as
        // unearned.
        const int best = Store().GetInt(BestScoreKey(id));
        rows.push_back(
            {.name = board == kArcadeLeaderboard ? TextOf("ArcadeButtonText") : level + " " + std::to_string(board),
             .value = best > 0 ? std::to_string(best) : noScore,
             .isEarned = best > 0,
             .isFeatured = id == featuredId});
    }
    Stage().ShowModal(std::make_shared<RecordsPanel>(TextOf("LeaderboardsButtonText"), std::move(rows)));
}

void ShowAchievements() {
    std::vector<RecordsPanel::Row> rows;
    rows.reserve(AchievementCount);
    for (int index = 0; index < AchievementCount; ++index) {
        // The value stays empty, so the row is only a name, and its colours tell whether it is
        // unlocked.
        rows.push_back({.name = TextOf("AchievementText" + std::to_string(index)),
                        .isEarned = Store().GetBool(UnlockedKey(GameSharing::AchievementId(index)))});
    }
    Stage().ShowModal(std::make_shared<RecordsPanel>(TextOf("AchievementsText"), std::move(rows)));
}

}  // namespace

bool LocalGameServices::CallBool(const Method& method) {
    return method.name == "isSignedIn";
}

int LocalGameServices::CallInt(const Method& method) {
    return method.name == "getPPI" ? PixelsPerInch(Engine::Get().GetHost().graphics.GetWindowSize()) : 0;
}

void LocalGameServices::CallVoid(const Method& method) {
    if (method.name == "showLeaderboards") {
        ShowLeaderboards(/*featuredId=*/"");
    } else if (method.name == "showAchievements") {
        ShowAchievements();
    }
}

void LocalGameServices::CallVoid(const Method& method, const std::string& text) {
    // The text is a leaderboard's id in the first case and an achievement's in the second.
    if (method.name == "showLeaderboard") {
        ShowLeaderboards(text);
    } else if (method.name == "unlockAchievement") {
        Store().SetBool(UnlockedKey(text), true);
    }
}

void LocalGameServices::CallVoid(const Method& method, const std::string& text, std::int64_t number) {
    // Only a higher score is written, so the stored best never drops. The comparison is made in 64
    // bits, before the number is narrowed.
    if (method.name == "submitScore" && number > Store().GetInt(BestScoreKey(text))) {
        // A score beyond int is capped rather than wrapped: 3000000000 is stored as 2147483647.
        Store().SetInt(BestScoreKey(text),
                       static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max())));
    }
}

}  // namespace crumb
