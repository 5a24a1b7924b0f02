/*
 * Turns the events of a finished, lost or abandoned level into coins, open levels and lives on the
 * map. A result is credited to the level last started. The percentage labels and the buttons'
 * opacities are the state from which best results and locks are read back, and the store gets each
 * new best. A lost life starts the lives' clock if it stands still, and each loop of that clock
 * gives one back until all are there.
 */
#include "economy/CoinRain.h"
#include "economy/Inventory.h"
#include "economy/ZoOfflineClockTimer.h"
#include "foundation/Events.h"
#include "foundation/GameSharing.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "front/LevelSelectionScreenViewController.h"

namespace crumb {
namespace {

constexpr int kPerfect = 100;
constexpr int kQuarter = 25;
constexpr int kCoinsPerQuarter = 2;

// IsLevelOpen reads the lock back from the button's opacity, so a button faded to any value but
// this one counts as locked.
constexpr int kOpenOpacity = 255;
constexpr int kLockedOpacity = 100;

/// A food style is earned by a perfect result on every level up to this one.
struct StyleMilestone {
    int lastLevel;
    keys::Name unlock;
};
constexpr StyleMilestone kStyleMilestones[] = {{30, keys::kOutlinedFood}, {45, keys::kConceptFood}};

}  // namespace

void LevelSelectionScreenViewController::ListenToResults() {
    Listen(events::kUpdatePercentageLevel,
           [this](const std::string& percentage) { RecordResult(ZoUtils::to_int(percentage)); });
    Listen(events::kInventoryCoinsUpdated, [this](const std::string& change) {
        m_coinsLabel->SetText(ZoUtils::to_string(inventory::Coins()));
        if (IsRunningScene() && ZoUtils::to_int(change) > 0) {
            PlayCoinRain(*this);
        }
    });
}

void LevelSelectionScreenViewController::RecordResult(int percentage) {
    const int level = m_selectedLevel;
    if (level == 0) {
        return;
    }
    // Has to be read before ShowPercentage overwrites the label that holds it.
    const int best = GetPercentage(level);
    if (percentage > best) {
        // Each whole quarter is paid once: going from a best of 30 to 80 makes 3 - 1 = 2 new
        // quarters, so 4 coins, and going from 80 to 90 makes none.
        if (const int newQuarters = percentage / kQuarter - best / kQuarter; newQuarters > 0) {
            inventory::AddCoins(kCoinsPerQuarter * newQuarters);
        }
        ShowPercentage(level, percentage);
        Store().SetInt(keys::LevelPercentage(level), percentage);
        // Any gain on the best opens the next level, not only a perfect result.
        if (level < kLevelCount) {
            SetLevelOpen(level + 1, true);
        }
    }
    Store().SetBool(keys::kWasLastInGameScreen, false);
    UnlockFoodStyles();
}

int LevelSelectionScreenViewController::GetPercentage(int level) const {
    return ZoUtils::to_int(m_percentageLabels[level - 1]->GetText());
}

void LevelSelectionScreenViewController::ShowPercentage(int level, int percentage) {
    Label* label = m_percentageLabels[level - 1];
    label->SetText(ZoUtils::to_string(percentage) + "%");
    label->SetTextColor(percentage == kPerfect ? colors::kGreen : colors::kLightGrey);
}

bool LevelSelectionScreenViewController::IsLevelOpen(int level) const {
    return IsOnMap(level) && m_levelMenus[level - 1]->GetOpacity() == kOpenOpacity;
}

void LevelSelectionScreenViewController::SetLevelOpen(int level, bool open) {
    m_levelMenus[level - 1]->SetOpacity(open ? kOpenOpacity : kLockedOpacity);
    m_percentageLabels[level - 1]->SetVisible(open);
}

// Counts the unbroken run of perfect levels from level 1. With 1 to 32 perfect and 33 at 90 the
// run is 32, which earns the style of level 30 but not that of 45.
void LevelSelectionScreenViewController::UnlockFoodStyles() const {
    int perfectUpTo = 0;
    while (perfectUpTo < kLevelCount && GetPercentage(perfectUpTo + 1) == kPerfect) {
        ++perfectUpTo;
    }
    for (const auto& [lastLevel, unlock] : kStyleMilestones) {
        if (perfectUpTo >= lastLevel) {
            Store().SetBool(unlock, true);
        }
    }
}

void LevelSelectionScreenViewController::UnlockZoneAchievements() const {
    for (int zone = 0; zone < kZoneCount; ++zone) {
        // Only the zone's last level counts. The achievements' numbers have to follow one another
        // in the order of the zones.
        if (GetPercentage((zone + 1) * kLevelsPerZone) == kPerfect) {
            GameSharing::UnlockAchivement(AchievementLevelSet1 + zone);
        }
    }
}

void LevelSelectionScreenViewController::ListenToLives() {
    Listen(events::kGameOver, [this](const std::string&) { LoseLife(); });
    Listen(events::kExitLevel, [this](const std::string&) { LoseLife(); });
    Listen(events::kClockLooped, [this](const std::string& clock) {
        if (ZoUtils::to_int(clock) == ClockLives) {
            GainLife();
        }
    });
    // The clock stands still while the map is covered, and a retry has to know of the lives that are due.
    Listen(events::kTickClockOnce, [this](const std::string&) { m_livesClock->ClockTick(1); });
}

void LevelSelectionScreenViewController::LoseLife() {
    Store().SetBool(keys::kWasLastInGameScreen, false);
    inventory::TakeLife();
    ShowLives();
    // A clock that is already running goes on, so a second loss does not restart the wait for the
    // first life.
    if (!m_livesClock->IsClockTicking()) {
        m_livesClock->StartClock(/*resume=*/false);
    }
}

void LevelSelectionScreenViewController::GainLife() {
    inventory::GiveLife();
    ShowLives();
    if (inventory::HasAllLives()) {
        m_livesClock->StopClock(/*clearStored=*/true);
    }
}

/// Closing the app in a level costs a life as giving up does. Its refill counts from the start of that level.
void LevelSelectionScreenViewController::ChargeInterruptedLevel() {
    if (!Store().GetBool(keys::kWasLastInGameScreen)) {
        return;
    }
    // Asked before the life is taken: with all lives there the clock is at rest and has to be
    // started, and after TakeLife the test would fail.
    if (inventory::HasAllLives()) {
        m_livesClock->StartClock(/*resume=*/true);
    }
    inventory::TakeLife();
    Store().SetBool(keys::kWasLastInGameScreen, false);
    ShowLives();
}

void LevelSelectionScreenViewController::ShowLives() {
    m_livesLabel->SetText(ZoUtils::to_string(inventory::Lives()));
}

}  // namespace crumb
