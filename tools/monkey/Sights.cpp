/*
 * Reads from the live scene what the player is facing, and keeps nothing between calls. NameScreen
 * joins the name of the running scene to at most one overlay, which it finds through the Is
 * functions below. The names are more than report text: the way back compares them with "level",
 * "arcade" and "panel", and the watch tallies by them, so a changed word must be changed there
 * too.
 */
#include "monkey/Sights.h"

#include "economy/AdPlacements.h"
#include "economy/StoreMenuManager.h"
#include "front/LevelSelectionScreenViewController.h"
#include "front/MainMenu.h"
#include "game_screen/GameViewController.h"
#include "host/ads/FullScreenAds.h"
#include "overlays/MenuPrompt.h"
#include "overlays/SettingsScreenViewController.h"
#include "overlays/UnlocksScreenViewController.h"
#include "support/Player.h"

namespace crumb::monkey {
namespace {

/// Among the parts of the running screen.
template <class T, class Test>
bool ShowsPart(Test test) {
    // Looks exactly two levels below the scene, so a part nested deeper is not found. Only the
    // part's own visibility is tested, not that of its parent.
    for (const Ref<Node>& screen : Stage().GetRunningScene()->GetChildren()) {
        for (const Ref<Node>& child : screen->GetChildren()) {
            if (const T* part = child->IsVisible() ? dynamic_cast<const T*>(child.get()) : nullptr;
                part && test(*part)) {
                return true;
            }
        }
    }
    return false;
}

std::string NameScene() {
    if (GameViewController::IsRunningScene()) {
        return Player::Model().IsArcadeMode() ? "arcade" : "level";
    }
    if (LevelSelectionScreenViewController::IsRunningScene()) {
        return "map";
    }
    if (MainMenu::IsRunningScene()) {
        return "menu";
    }
    if (SettingsScreenViewController::IsRunningScene()) {
        return "settings";
    }
    // "pause" is what remains when no other scene matches, so a new kind of scene would go by that
    // name until it gets a test of its own.
    return UnlocksScreenViewController::IsRunningScene() ? "unlocks" : "pause";
}

}  // namespace

std::string NameScreen() {
    if (Node* modal = Stage().GetModal()) {
        if (dynamic_cast<FullScreenAd*>(modal)) {
            return dynamic_cast<VideoAd*>(modal) ? "video" : "interstitial";
        }
        return "records";
    }
    const std::string scene = NameScene();
    // The order decides when several overlays are open: a store over an end panel gives "level,
    // store".
    if (IsStoreOpen()) {
        return scene + ", store";
    }
    if (IsPromptOpen()) {
        return scene + ", prompt";
    }
    if (IsEndPanelOpen()) {
        return scene + ", panel";
    }
    return IsInstructionShown() ? scene + ", instruction" : scene;
}

std::string ListTexts(const Harness& game) {
    std::string texts;
    for (const Label* label : game.AllOnScreen<Label>()) {
        texts += " [" + label->GetText() + "]";
    }
    return texts;
}

bool IsStoreOpen() {
    const auto* store = Stage().FindRunning<StoreMenuManager>();
    return store && store->IsVisible();
}

bool IsPromptOpen() {
    return ShowsPart<MenuPrompt>([](const MenuPrompt&) { return true; });
}

bool IsEndPanelOpen() {
    // Each panel has one of these two buttons.
    return GameViewController::IsRunningScene() &&
           ShowsPart<Label>([retry = TextOf("GameRetryText"), stay = TextOf("GameStayButtonText")](const Label& label) {
               return label.GetText() == retry || label.GetText() == stay;
           });
}

bool IsInstructionShown() {
    // The scene is tested first, so the controller is not asked for its tutorial outside the game
    // screen.
    return GameViewController::IsRunningScene() && Player::Controller().GetTutorialManager()->IsShown();
}

int CountPlayers() {
    return MultiplayerLocal::GetInstance()->GetMultiplayerActive() ? 2 : 1;
}

}  // namespace crumb::monkey
