/*
 * Turns a finished level into stored records, service reports and rewards. RecordScore merges the
 * new score with the stored best and passes that best on to the achievements and leaderboards.
 * GrantMilestone looks the level up in two fixed tables and relies on Unlock, whose stored flag
 * makes each reward a one-time event. RestoreStarterSlots sets the same flags from the stored
 * percentages, so a slot it has opened brings no gift later.
 */
#include "game_screen/LevelRecords.h"

#include <algorithm>
#include <array>

#include "board/GameModel.h"
#include "economy/HelperKind.h"
#include "economy/Inventory.h"
#include "economy/StoreOffers.h"
#include "foundation/GameSharing.h"
#include "foundation/StoreKeys.h"

namespace crumb {
namespace {

struct ArcadeAchievement {
    int score;
    AchievementIndex achievement;
};
constexpr std::array<ArcadeAchievement, 3> kArcadeAchievements{
    {{9'000, AchievementArcade9000}, {25'000, AchievementArcade25000}, {50'000, AchievementArcade50000}}};

struct HelperMilestone {
    int level;
    HelperKind kind;
    bool withOneUse;
};
/// The first helper comes empty: the next level's lesson is to buy it.
constexpr std::array<HelperMilestone, kHelperCount> kHelperMilestones{
    {{8, DeathTouch, false}, {17, HorizontalClear, true}, {27, VerticalClear, true}, {36, RandomizeGrid, true}}};

struct StarterMilestone {
    int level;
    int number;
};
constexpr std::array<StarterMilestone, kStarterCount> kStarterMilestones{{{20, 1}, {30, 2}, {42, 3}}};

/// False when it was unlocked before.
bool Unlock(const std::string& key) {
    // The old flag has to be read before it is overwritten, or a first unlock could not be told
    // from a repeat.
    const bool wasLocked = !Store().GetBool(key);
    Store().SetBool(key, true);
    return wasLocked;
}

}  // namespace

int StoredPercentage(int level) {
    constexpr int kWhole = 100;
    return std::clamp(Store().GetInt(keys::LevelPercentage(level)), 0, kWhole);
}

bool HasLeaderboard(int level, GameMode mode) {
    return level <= kLastLeaderboard && !mode.classic;
}

int RecordScore(int level, GameMode mode, int score) {
    const std::string key = keys::LevelHighScore(level, mode.classic);
    // A store that was damaged or edited by hand may hold more than any game can score.
    int best = std::clamp(Store().GetInt(key), 0, GameModel::kMostScore);
    if (score > best) {
        Store().SetInt(key, score);
        best = score;
    }

    for (const auto& [needed, achievement] : kArcadeAchievements) {
        // The stored best counts, not just this game: with a best of 26'000 the first two
        // achievements are reported again after each arcade game, even a poor one.
        if (mode.arcade && best >= needed) {
            GameSharing::UnlockAchivement(achievement);
        }
    }
    if (HasLeaderboard(level, mode)) {
        GameSharing::SubmitScore(best, mode.arcade ? kArcadeLeaderboard : level);
    }
    return best;
}

std::optional<std::string> GrantMilestone(int level) {
    for (const HelperMilestone& milestone : kHelperMilestones) {
        const int number = HelperNumber(milestone.kind);
        // The computer variant has no helper bar.
        if (milestone.level == level && !ZoUtils::IsComputer() && Unlock(keys::HelperUnlocked(number))) {
            if (milestone.withOneUse) {
                Store().SetInt(keys::HelperStock(number), 1);
            }
            return kHelpers[milestone.kind].icon;
        }
    }
    for (const StarterMilestone& milestone : kStarterMilestones) {
        if (milestone.level == level && Unlock(keys::StarterUnlocked(milestone.number))) {
            inventory::AddPowerUps(milestone.number, 1);
            return StarterIcon(milestone.number);
        }
    }
    return std::nullopt;
}

void RestoreStarterSlots() {
    for (const auto& [level, number] : kStarterMilestones) {
        // A result above 0 is enough: 1 percent on level 30 opens slot 2.
        if (StoredPercentage(level) > 0) {
            Store().SetBool(keys::StarterUnlocked(number), true);
        }
    }
}

}  // namespace crumb
