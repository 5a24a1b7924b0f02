/*
 * Turns a press on a helper into that helper's mode or a store offer, and keeps the level's
 * controls in step with the store. HelperButtonSelected picks between the two by stock, and a
 * purchase event goes through it again to decide anew. Offers open with
 * StoreVisibilityChanged(true); OnStoreClosed reverses that, then restores what waited behind the
 * store. Stock goes down when a use is reported, not when a mode starts.
 */
#include "economy/Banner.h"
#include "economy/Inventory.h"
#include "economy/StoreMenu.h"
#include "economy/StoreMenuManager.h"
#include "economy/StoreOffers.h"
#include "foundation/Events.h"
#include "game_screen/GameViewController.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

// Helper numbers start at 1, so 0 and kHelperCount + 1 are both turned away.
bool IsHelperNumber(int number) {
    return number >= 1 && number <= kHelperCount;
}

}  // namespace

void GameViewController::ListenToHelperEvents() {
    Listen(events::kTutorialVisibilityChanged, [this](const std::string&) { OnTutorialVisibilityChanged(); });
    // This event spends stock as well as redrawing: its payload is the number of the helper used.
    // To redraw alone, send kUpdateAllHelperLabels.
    Listen(events::kUpdateHelperLabels, [this](const std::string& number) { OnHelperUsed(ZoUtils::to_int(number)); });
    Listen(events::kUpdateAllHelperLabels, [this](const std::string&) { m_helperBar.ShowStocks(); });
    ListenWhileOnStage(events::kStoreManagerXPressed, [this](const std::string&) { OnStoreClosed(); });
    ListenWhileOnStage(events::kItemPurchasedWithCoins,
                       [this](const std::string& code) { OnItemPurchased(ZoUtils::to_int(code)); });
}

void GameViewController::HelperButtonSelected(HelperKind kind, bool hideSkip) {
    // The buy lesson, which also starts the mode without a skip button, comes before the level's first pair.
    const bool inBuyLesson = hideSkip || Tutorial().GetTutorialState() == HowToBuy;
    // HoldPlay hides the pair, so a running helper mode also makes this false and a second press
    // does nothing.
    const bool playersTurn = FirstPlayer().controller->IsPairVisible() || inBuyLesson;
    // Nor over a prompt or an end panel, which the buy lesson's lifted bar stands above.
    const bool panelShows = m_menuPrompt->IsVisible() || m_endPanel.ShowsResult() || m_endPanel.ShowsButtons();
    if (!playersTurn || !m_helperBar.IsVisible() || panelShows || m_messagePanel.IsVisible() || IsStoreOpen()) {
        return;
    }
    if (inventory::HelperStock(HelperNumber(kind)) > 0) {
        StartHelperMode(kind, hideSkip);
    } else {
        OfferHelper(kind);
    }
}

void GameViewController::StartHelperMode(HelperKind kind, bool hideSkip) {
    const LocalizedText text = Localize(kHelpers[kind].modeTextKey);
    // The kind is added to the first mode's state, so the mode states must follow one another in
    // the order of HelperKind: kind 2 gives the state two after HelperDeathTouchMode.
    const auto state = static_cast<TutorialState>(HelperDeathTouchMode + static_cast<int>(kind));
    Tutorial().TutorialHelper(text.text, state, text.FontSize(), hideSkip);
    HoldPlay(FirstPlayer());
    SendEvent(events::kAnalyticsHelperSelected, kind);
}

void GameViewController::OfferHelper(HelperKind kind) {
    const bool inBuyLesson = Tutorial().GetTutorialState() == HowToBuy;
    const StoreOffer offer = offers::Helper(kind);
    StoreMenuManager* store = StoreMenuManager::GetInstance();
    store->ShowOffer(offer, /*firstOnly=*/inBuyLesson);
    // Comes before the price plate is measured below, because it moves the store to height 0.
    StoreVisibilityChanged(true);
    if (inBuyLesson && kind == DeathTouch) {
        // The plate stands in its offer, which may have risen off the bars, and the store where this screen puts it.
        const StoreMenu* first = store->GetOffer(0);
        // With no first offer, the lesson points at the middle of the visible area instead.
        Tutorial().Step2HowToBuy(
            OnBoard(first ? first->GetPricePlate()->GetScreenBox().Center() : VisibleArea().Center()));
    }
    SetAllVisible({m_coinPile, m_coinsLabel}, offer.IsAffordable() || ZoUtils::IsComputer());
}

void GameViewController::OnHelperUsed(int number) {
    if (IsHelperNumber(number)) {
        inventory::AddHelpers(number, -1);
        m_helperBar.ShowStocks();
    }
}

void GameViewController::OnItemPurchased(int itemCode) {
    if (!IsHelperNumber(itemCode)) {
        return;
    }
    const HelperKind kind = HelperOfNumber(itemCode);
    // Read before EndTutorial, which ends the lesson. The result then travels on as hideSkip, so
    // that HelperButtonSelected still lets the press through without a visible pair.
    const bool endsLesson = kind == DeathTouch && Tutorial().GetTutorialState() == HowToBuy;
    if (endsLesson) {
        Tutorial().EndTutorial(/*skipped=*/false, /*notify=*/true);
    }
    HelperButtonSelected(kind, /*hideSkip=*/endsLesson);
}

bool GameViewController::IsBuyLessonDue() const {
    return LevelId() == kBuyLessonLevel && !Tutorial().GetTutorialLevelCompleted(kBuyLessonLevel);
}

void GameViewController::RefreshHelperBar() {
    const bool hasBar = LevelId() >= banner::kFirstLevelWithout && !ZoUtils::IsComputer();
    // A visible lesson hides the bar, except for the buy lesson, which needs the helper's button
    // to go on.
    m_helperBar.SetVisible(hasBar && (!Tutorial().IsVisible() || IsBuyLessonDue()));
    m_helperBar.SetLifted(IsBuyLessonDue());
    m_helperBar.ShowStocks();
}

void GameViewController::OnTutorialVisibilityChanged() {
    RefreshHelperBar();
    if (m_endPanel.ShowsResult()) {
        m_exitButton->SetVisible(false);
    } else if (!m_messagePanel.IsVisible()) {
        m_exitButton->SetVisible(!Tutorial().IsVisible());
    }
}

void GameViewController::ShowHeartIapScreenAction() {
    if (IsStoreOpen()) {
        return;
    }
    const StoreOffer offer = offers::Lives();
    StoreVisibilityChanged(true);
    // Dimmed here as well, because StoreVisibilityChanged leaves the dimmer alone over a result or
    // in the revive state.
    ShowDarkBg(true);
    banner::ShowAlways();
    StoreMenuManager::GetInstance()->ShowOffer(offer);
    SetAllVisible({m_coinPile, m_coinsLabel}, offer.IsAffordable());
}

void GameViewController::StoreVisibilityChanged(bool open) {
    // Leaving by the exit button costs a life, which a level that is over has cost already or never will.
    m_exitButton->SetVisible(!open && inventory::Lives() > 0 && !m_endPanel.ShowsResult());
    m_pauseButton->SetVisible(!open);
    FirstPlayer().hud.SetVisible(!open);
    FirstPlayer().objectives.SetSunk(open);

    StoreMenuManager* store = StoreMenuManager::GetInstance();
    store->SetVisible(open);
    store->SetY(0);

    // Over a result, the panel's buttons give way to the store and play stays as it is. In the
    // revive state neither branch runs, and the callers see to the dimmer.
    if (m_endPanel.ShowsResult()) {
        m_endPanel.SetButtonsVisible(!open);
    } else if (!m_menuPrompt->IsInReviveState()) {
        ShowDarkBg(open);
        if (open) {
            HoldPlay(FirstPlayer());
            banner::ShowAlways();
        } else {
            // Opening hid the pair, so it has to be shown again. ResumePlay itself refuses while a
            // prompt, a result or the exit question is up.
            ResumePlay(/*showPairs=*/true);
        }
    }
}

void GameViewController::OnStoreClosed() {
    StoreVisibilityChanged(false);
    SetAllVisible({m_coinPile, m_coinsLabel}, false);
    // Follows StoreVisibilityChanged(false), which does not bring the revive prompt back.
    if (m_menuPrompt->IsInReviveState() && !m_endPanel.ShowsGameOver()) {
        m_menuPrompt->SetVisible(true);
        ShowDarkBg(true);
    } else if (!m_endPanel.ShowsResult()) {
        // An end panel shows the banner at every level, and keeps it.
        banner::ApplyInPlayRule();
    }
    m_endPanel.SetOutOfLivesVisible(inventory::Lives() == 0);
}

}  // namespace crumb
