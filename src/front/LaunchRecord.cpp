/*
 * Updates the stored settings at launch and hands the volumes to the audio manager. The time of
 * the previous launch decides which first-run values are written, so it is read before the new
 * time replaces it at the end.
 */
#include "front/LaunchRecord.h"

#include <ctime>

#include "board/BoardTypes.h"
#include "economy/Inventory.h"
#include "engine/Engine.h"
#include "foundation/AudioManager.h"
#include "foundation/StoreKeys.h"
#include "game_screen/LevelRecords.h"

namespace crumb {
namespace {

constexpr int kFirstMusicVolume = 25;
constexpr int kFirstSoundVolume = 100;

int LocalDayOfMonth(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_mday;
}

}  // namespace

void RecordLaunch(std::int64_t now) {
    SettingsStore& store = Store();
    // A stored 0 stands for no choice yet.
    if (store.GetInt(keys::kFoodStyleSelected) == 0) {
        store.SetInt(keys::kFoodStyleSelected, FoodStyleDefault);
    }
    RestoreStarterSlots();
    store.AddToInt(keys::kLaunchTimes, 1);
    store.SetInt(keys::kLastDayLaunched, LocalDayOfMonth(now));

    const std::int64_t lastLaunch = store.GetInt64(keys::kLastLaunchEpochTime);
    // Any value below 1 refills the lives, but only exactly 0 sets the volumes and haptics below.
    if (lastLaunch < 1) {
        inventory::RefillLives();
    }
    if (lastLaunch == 0) {
        store.SetInt(keys::kMusicVolume, kFirstMusicVolume);
        store.SetInt(keys::kSoundVolume, kFirstSoundVolume);
        store.SetBool(keys::kHapticToggled, true);
    }
    // Comes after the defaults, so a first launch already plays at 25 and 100.
    AudioManager::GetInstance()->SetVolume(store.GetInt(keys::kMusicVolume), store.GetInt(keys::kSoundVolume));
    store.SetInt64(keys::kLastLaunchEpochTime, now);
}

}  // namespace crumb
