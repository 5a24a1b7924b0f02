// Everything outside a level.

#include "economy/StoreOffers.h"
#include "foundation/GameSharing.h"
#include "foundation/StoreKeys.h"
#include "front/MapZones.h"
#include "gallery/Tour.h"

namespace crumb {

void Tour::FirstLaunch() {
    // Without a saved game the launch is a first one. On the phone it asks for consent, which must
    // be answered before the studio screen can follow.
    Launch(std::nullopt);
    if (!m_options.computer) {
        Stop("consent");
        Me().Press("YesText");
    }
    Stop("studio", 2);
    Me().GoToMenu();
    Stop("menu");
    Me().GoToMap();
    Stop("map");
}

void Tour::Menus() {
    Launch(Veteran(12));
    Me().GoToMenu();
    Stop("main", 2);
    Me().Press("ArcadeButtonText");
    Stop("arcade-choice");
    Game().Stroke(Key::Back);
    if (m_options.computer) {
        Me().Press("PlayButtonText");
        Stop("player-choice");
        Game().Stroke(Key::Back);
    }
    // Pressed on the main menu itself, since the choices opened above have been closed by now;
    // there it asks about quitting.
    Game().Stroke(Key::Back);
    Stop("quit-question");
}

void Tour::Settings() {
    Launch(Veteran(12));
    Store().SetString(keys::kNotificationId, "5f0c2a9e-41d7-4b38");
    Me().GoToMap();
    Game().TapPicture("Settings.png");
    Stop("main");
    Me().Press("SettingsCreditsButtonText");
    Stop("credits");
    if (!m_options.computer) {
        Game().TapPicture("XButtonNormal.png");
        Game().TapText("GDPR off");
        Stop("consent-changed");
    }
}

void Tour::Unlocks() {
    Launch(Veteran(28));
    Store().SetBool(keys::kOutlinedFood, true);
    Me().GoToMenu();
    Me().Press("UnlocksButtonText");
    Stop("items");
    Game().TapPicture("arrow.png");
    Stop("styles", 1.5f);
    Game().TapPicture(kNeonStyleIcon);
    Stop("neon-offer");
}

void Tour::Records() {
    Launch(Veteran(12));
    Me().GoToMenu();
    for (int board = 0; board <= 6; ++board) {
        // Gives each board a score of its own: 12450 on board 0, 11100 on board 1, and so on down
        // to 4350 on board 6.
        GameSharing::SubmitScore(12450 - 1350 * board, board);
    }
    GameSharing::UnlockAchivement(AchievementArcade9000);
    Me().Press("LeaderboardsButtonText");
    Stop("leaderboards");
    Game().Stroke(Key::Back);
    Game().TapPicture("AchivementsButton.png");
    Stop("achievements");
}

void Tour::Map() {
    Launch(Veteran(kLevelCount - 6));
    for (int zone = kZoneCount; zone >= 1; --zone) {
        // Aims at the middle of the zone. If a zone held 20 levels, zone 3 would scroll to 3 * 20
        // - 10 = 50, out of 41 to 60.
        Me().ScrollTo(zone * kLevelsPerZone - kLevelsPerZone / 2);
        Stop("zone-" + std::to_string(zone));
    }
}

void Tour::Prompts() {
    SavedGame saved = Veteran(31);
    saved.lives = 3;
    Launch(saved);
    // Power-up 1 has a stock, so its tap selects it for the start. Power-up 2 is given none here,
    // and its tap opens the store.
    Store().SetInt(keys::PowerUpStock(1), 2);
    Me().TapLevel(32);
    Game().TapPicture(StarterIcon(1));
    Stop("start");
    Game().TapPicture(StarterIcon(2));
    Stop("power-up-store");
    // The coins are taken away while the store is open. It is closed and opened again to show
    // itself to a player who cannot pay.
    Store().SetInt(keys::kCoins, 0);
    Game().Stroke(Key::Back);
    Game().TapPicture(StarterIcon(2));
    Stop("power-up-store-without-coins");
    if (!m_options.computer) {
        // The first Back leaves the store and the second the start prompt, which uncovers the
        // heart on the map. The coins are restored before the lives store opens.
        Game().Stroke(Key::Back);
        Game().Stroke(Key::Back);
        Store().SetInt(keys::kCoins, saved.coins);
        Game().TapPicture("heart.png");
        Stop("lives-store");
    }
}

}  // namespace crumb
