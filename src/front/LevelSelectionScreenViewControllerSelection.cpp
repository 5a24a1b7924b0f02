/*
 * Carries a press on a level button through to the game screen, and shows the store over the map
 * when lives or power-ups run out. A press opens the prompt and switches the map's menus off; the
 * answer returns as an event, on which ConfirmLevelSelect records the level, chooses its board and
 * pushes the game screen. Prompt and store share one dark background, so closing the store has to
 * say which of the two views comes back. Prompt, store and background are set to the current
 * scroll whenever they are opened here.
 */
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "economy/ZoOfflineClockTimer.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "front/LevelLaunch.h"
#include "front/LevelSelectionScreenViewController.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

/// The game screen paints its background from these.
void StoreBackgroundOf(const MapZone& zone) {
    Store().SetString(keys::kBackground, zone.bgTexture);
    Store().SetString(keys::kBackgroundShader, zone.shaderName);
    Store().SetFloat(keys::kBackgroundRed, zone.zoneTint.red);
    Store().SetFloat(keys::kBackgroundGreen, zone.zoneTint.green);
    Store().SetFloat(keys::kBackgroundBlue, zone.zoneTint.blue);
}

}  // namespace

void LevelSelectionScreenViewController::ListenToPromptAndStore() {
    // The string has to be a button's tag and not a level number, because ConfirmLevelSelect
    // subtracts kLevelTagBase from it.
    ListenWhileOnStage(events::kLevelSelectionConfirmed,
                       [this](const std::string& tag) { ConfirmLevelSelect(ZoUtils::to_int(tag)); });
    Listen(events::kMenuPromptNoButtonPressed, [this](const std::string&) { EnableMapButtons(true); });
    Listen(events::kClickPowerupEmpty,
           [this](const std::string& slot) { OpenStore(offers::Starter(ZoUtils::to_int(slot))); });
    // Only the power-ups come in several packs, and their store is opened from the prompt.
    ListenWhileOnStage(events::kStoreManagerXPressed, [this](const std::string& hadSeveralOffers) {
        OnStoreClosed(/*backToPrompt=*/ZoUtils::to_int(hadSeveralOffers) != 0);
    });
}

/// A button under a bar or the prompt still hears a touch that the map refused, and must then not act. The keys come
/// here by SelectLevelAction, whatever the last touch was.
void LevelSelectionScreenViewController::SelectLevel(MenuItem* sender) {
    if (m_touchAccepted && !IsHandBusy()) {
        SelectLevelAction(sender->GetTag());
    }
}

void LevelSelectionScreenViewController::SelectLevelAction(int tag) {
    AudioManager::FeedbackAction("light");
    const int level = tag - MenuPrompt::kLevelTagBase;
    // Lives are not offered for a level that cannot start.
    if (IsOnMap(level) && !IsPlayableLevel(level)) {
        return;
    }
    // Asked before the check for a locked level, so pressing a locked level without lives still
    // leads to the offer of lives.
    if (inventory::Lives() < 1) {
        ShowHeartIapScreenAction();
        return;
    }
    if (!IsLevelOpen(level)) {
        return;
    }

    if (m_hand && !ZoUtils::IsComputer()) {
        m_hand->SetVisible(false);
    }
    m_prompt->SetVisible(true);
    m_prompt->SetLevelSelected(tag);
    m_prompt->SetY(GetScroll());
    ShowDarkBackground();
    // The menus come on again with the prompt's No, or when a store closes without going back to
    // the prompt.
    EnableMapButtons(false);
    SendEvent(events::kAnalyticsLevelClick, DescribeLevel(level));
}

void LevelSelectionScreenViewController::ConfirmLevelSelect(int tag) {
    const int level = tag - MenuPrompt::kLevelTagBase;
    // The zone and the percentage label are both looked up from the level below, so a level off
    // the map must stop here.
    if (!IsOnMap(level)) {
        return;
    }
    m_selectedLevel = level;
    m_cursorLevel = level;
    Store().SetInt(keys::kLastLevelSelected, level);
    // Stored before PushGameScreen, so that the game screen finds this zone's background and not
    // the one of the level played before.
    StoreBackgroundOf(m_zones[ZoneOf(level)]);

    ChooseBoard(level, /*arcade=*/false);
    PushGameScreen();
    SendEvent(events::kLevelSelected, DescribeLevel(level));
    LayOutBoards(m_prompt->GetPowerupSelected());
}

void LevelSelectionScreenViewController::ShowHeartIapScreen(MenuItem*) {
    AudioManager::FeedbackAction("light");
    ShowHeartIapScreenAction();
}

void LevelSelectionScreenViewController::ShowHeartIapScreenAction() {
    if (!IsPromptOrStoreOpen() && !inventory::HasAllLives()) {
        OpenStore(offers::Lives());
    }
}

void LevelSelectionScreenViewController::OpenStore(const StoreOffer& offer) {
    StoreMenuManager* store = StoreMenuManager::GetInstance();
    store->SetY(GetScroll());
    store->SetVisible(true);
    store->ShowOffer(offer);

    ShowDarkBackground();
    // The prompt is only hidden here, not closed, so OnStoreClosed can bring it back.
    SetAllVisible({m_prompt, m_heartButton, m_livesLabel, m_livesClock, m_settingsButton, m_backButton}, false);
    SetAllVisible({m_coinIcon, m_coinsLabel}, ZoUtils::IsComputer() || offer.IsAffordable());
    EnableMapButtons(false);
}

void LevelSelectionScreenViewController::OnStoreClosed(bool backToPrompt) {
    // The other screens do not scroll, and expect to find the store at the origin.
    StoreMenuManager::GetInstance()->SetY(0);
    StoreMenuManager::GetInstance()->SetVisible(false);

    SetAllVisible({m_prompt, m_darkBackground}, backToPrompt);
    SetAllVisible({m_heartButton, m_livesLabel, m_livesClock}, !ZoUtils::IsComputer());
    SetAllVisible({m_coinIcon, m_coinsLabel, m_settingsButton, m_backButton}, true);
    // Back at the prompt the map's menus must stay off, or a touch could choose another level
    // behind it.
    EnableMapButtons(!backToPrompt);
}

void LevelSelectionScreenViewController::ShowDarkBackground() {
    // Half the height is added so that the lower edge lies at the scroll: at scroll 300 a height
    // of 800 puts the centre at 700.
    m_darkBackground->SetY(GetScroll() + m_darkBackground->Height() / 2);
    m_darkBackground->SetVisible(true);
}

void LevelSelectionScreenViewController::EnableMapButtons(bool enabled) {
    for (const auto* menus : {&m_levelMenus, &m_billboardMenus}) {
        for (Menu* menu : *menus) {
            menu->SetEnabled(enabled);
        }
    }
}

std::string LevelSelectionScreenViewController::DescribeLevel(int level) const {
    // Levels count from 1 and the labels from 0, so level 1 reads label 0. The level's label must
    // already exist.
    return JoinPair(ZoUtils::to_string(level), m_percentageLabels[level - 1]->GetText());
}

}  // namespace crumb
