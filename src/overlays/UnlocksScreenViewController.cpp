/*
 * Runs the unlock screen: the constructor builds it once, and from then on touches, commands and
 * events change it while tick moves the arrows and pages. The visibility of m_darkBackground is
 * the state of the neon offer: while it shows, commands can only close the offer, until
 * OnOfferClosed hides it and schedules EnableButtons. A move only sets m_scrollLeft or
 * m_scrollRight, and ScrollPages carries it out over the following ticks. A style is chosen
 * through SelectFoodStyle, which saves it and moves the selection square together.
 */
#include "overlays/UnlocksScreenViewController.h"

#include <algorithm>

#include "economy/Banner.h"
#include "economy/CoinRain.h"
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/ZoUtils.h"
#include "overlays/FoodStyleChoices.h"
#include "overlays/OverlayScreen.h"

namespace crumb {
namespace {

// In points a frame.
constexpr float kScrollSpeed = 20;
constexpr float kBobSpeed = 0.1f;
constexpr int kBobCycleFrames = 101;

/// The computer variant has no helpers, and shows the starters this far down in their place.
constexpr float kStartersDropOnComputer = 100;

}  // namespace

Ref<Scene> UnlocksScreenViewController::createScene() {
    return SceneWith<UnlocksScreenViewController>();
}

bool UnlocksScreenViewController::IsRunningScene() {
    return Stage().FindRunning<UnlocksScreenViewController>() != nullptr;
}

UnlocksScreenViewController::UnlocksScreenViewController() {
    AddForestBackground(*this);
    m_darkBackground = AddDimmer(*this, /*z=*/2);
    m_darkBackground->SetVisible(false);
    // While it dims the screen for the neon offer, which stands in front of it, it takes every touch: the arrows and
    // anything else behind it would otherwise still hear one.
    m_darkBackground->ListenToTouches({.swallows = true, .began = [this](const Touch&) { return IsOfferOpen(); }});
    // Has to exist before the rows are added, since they become its children.
    m_pages = AddChild(Node::create());

    const float top = AddTitleRow();
    AddStarterRows(ZoUtils::IsComputer() ? top - kStartersDropOnComputer : AddHelperRows(top));
    AddStyleRows(top);
    AddArrows();
    AddCoinBalance();
    // Reads the style rows, the close button and the coin nodes, so it can run only after all of
    // the Add calls above.
    EnableButtons();

    Schedule(&UnlocksScreenViewController::tick);
    ConnectKeys();
    ConnectEvents();
    AudioManager::FeedbackAction("light");
}

void UnlocksScreenViewController::ConnectKeys() {
    // Directions act on the press, Back and Enter on the release. HandleInputEvent relies on the
    // same split: it sends a press to Navigate, which knows only directions.
    BindKeys(*this,
             {{KeyRole::Left, commands::kKeyboardLeft, KeyBinding::OnPress},
              {KeyRole::Right, commands::kKeyboardRight, KeyBinding::OnPress},
              {KeyRole::Up, commands::kKeyboardUp, KeyBinding::OnPress},
              {KeyRole::Down, commands::kKeyboardDown, KeyBinding::OnPress},
              {KeyRole::Back, commands::kKeyboardBack, KeyBinding::OnRelease},
              {KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnRelease}},
             [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
}

void UnlocksScreenViewController::ConnectEvents() {
    // Closing the offer and buying the style end in the same way, because EnableButtons then reads
    // afresh what the player owns.
    ListenWhileOnStage(events::kStoreManagerXPressed, [this](const std::string&) { OnOfferClosed(); });
    ListenWhileOnStage(events::kIapNeon, [this](const std::string&) { OnOfferClosed(); });
    // The event carries the change as text, not the balance, which OnCoinsChanged reads from the
    // inventory.
    ListenWhileOnStage(events::kInventoryCoinsUpdated,
                       [this](const std::string& change) { OnCoinsChanged(ZoUtils::to_int(change)); });
    ListenWhileOnStage(events::kReceivedBannerAd, [](const std::string&) { banner::Hide(); });
}

void UnlocksScreenViewController::EnableButtons(float /*dt*/) {
    m_closeButton->SetEnabled(true);
    m_closeButton->SetVisible(true);
    for (StyleRow& row : m_styles) {
        // A style that is for sale stays enabled without being owned, since pressing it is what
        // opens the offer.
        row.button->SetEnabled(row.choice->IsOwned() || row.choice->IsForSale());
        ShowStatus(row);
    }
    // The balance goes with an offer or a gain of coins, so it is hidden again once the buttons
    // are back.
    SetAllVisible({m_coinPile, m_coinsLabel}, false);
}

void UnlocksScreenViewController::SelectNeonFoodStyle() {
    if (Store().GetBool(keys::kNeonFood)) {
        SelectFoodStyle(FoodStyleNeon);
    } else {
        AudioManager::FeedbackAction("light");
        OfferNeonStyle();
    }
}

void UnlocksScreenViewController::SelectFoodStyle(FoodStyle style) {
    // The rows follow FoodStyle from FoodStyleDefault on, so that style gives index 0. The index
    // is not checked: a style without a row must not be passed.
    const Vec2 button = m_styles[style - FoodStyleDefault].button->GetPosition();
    // Choosing the style that is selected already gives no feedback, as the square is on its
    // button by then.
    if (m_selectSquare->GetPosition() != button) {
        AudioManager::FeedbackAction("light");
    }
    Store().SetInt(keys::kFoodStyleSelected, style);
    m_selectSquare->SetPosition(button);
}

void UnlocksScreenViewController::OfferNeonStyle() {
    const StoreOffer offer = offers::NeonStyle();
    StoreMenuManager* store = StoreMenuManager::GetInstance();
    store->ShowOffer(offer);
    store->SetPosition(0, 0);
    // The middle of the screen, where the store puts an offer, is where the list of styles ends: the offer would hide
    // the very row that it is for. On a tall phone it would also hide the arrow back to the other page, which stands
    // at the middle of the edge, so the offer goes as far below that.
    const StyleRow& neon = m_styles[FoodStyleNeon - FoodStyleDefault];
    // Measured on the screen, because the button's own position is relative to m_pages, which has
    // scrolled.
    float rowBottom = neon.button->GetScreenBox().Bottom();
    // The status label reaches below the button, so the lower of the two bottoms counts as the end
    // of the row.
    if (neon.status) {
        rowBottom = std::min(rowBottom, neon.status->GetScreenBox().Bottom());
    }
    const float arrowBottom = m_moveRightButton->GetScreenBox().Bottom();
    // The lower limit wins. With a row that ends at 200 and a button 40 high, and an arrow that
    // ends at 220 and is 60 high, the limits are 190 and 205, and the offer stays below 190.
    store->KeepOffersBelow(
        std::min(rowBottom - neon.button->Height() / 4, arrowBottom - m_moveRightButton->Height() / 4));
    store->SetVisible(true);

    // From here on IsOfferOpen holds, which makes the dimmer swallow touches and HandleInputEvent
    // refuse everything but Back.
    m_darkBackground->SetVisible(true);
    m_closeButton->SetEnabled(false);
    // The store has its own X in the same corner.
    m_closeButton->SetVisible(false);
    for (const StyleRow& row : m_styles) {
        row.button->SetEnabled(false);
    }
    SetAllVisible({m_coinPile, m_coinsLabel}, offer.IsAffordable() || ZoUtils::IsComputer());
}

void UnlocksScreenViewController::OnOfferClosed() {
    m_darkBackground->SetVisible(false);
    StoreMenuManager::GetInstance()->SetVisible(false);
    // Not before the input that closed the offer is over.
    ScheduleOnce(&UnlocksScreenViewController::EnableButtons, 0.01f);
}

void UnlocksScreenViewController::OnCoinsChanged(int change) {
    m_coinsLabel->SetText(ZoUtils::to_string(inventory::Coins()));
    // Spending updates only the text, which may be hidden at the time. A gain also shows the
    // balance and plays the coin rain.
    if (change > 0) {
        PlayCoinRain(*this);
        SetAllVisible({m_coinPile, m_coinsLabel}, true);
    }
}

void UnlocksScreenViewController::BackPressed() {
    AudioManager::FeedbackAction("cancel");
    Stage().PopScene();
}

void UnlocksScreenViewController::MoveLeft() {
    // Refused while the pages move the other way, so the two flags are never both set. On the
    // second page it still sets the flag, and the next tick ends the move because the clamp leaves
    // no distance to cover.
    m_scrollLeft = !m_scrollRight;
}

void UnlocksScreenViewController::MoveRight() {
    m_scrollRight = !m_scrollLeft;
}

void UnlocksScreenViewController::tick(float /*dt*/) {
    if (ZoUtils::IsComputer()) {
        // One batch of commands serves both this screen and the store, and this screen sees it
        // first.
        const std::vector<std::string> queued = ZoUtils::CheckInputs(1);
        HandleInputEvent(queued);
        StoreMenuManager::GetInstance()->HandleInputEvent(queued);
    }
    BobArrows();
    ScrollPages();
}

void UnlocksScreenViewController::BobArrows() {
    // The frame runs from 0 to 100. The inset grows by 0.1 a frame to 5 points at frame 50, is
    // still 5 at frame 51, and shrinks to 0.1 at frame 100 before it starts again at 0.
    m_arrowBobFrame = (m_arrowBobFrame + 1) % kBobCycleFrames;
    PlaceArrows(kBobSpeed * static_cast<float>(std::min(m_arrowBobFrame, kBobCycleFrames - m_arrowBobFrame)));
}

void UnlocksScreenViewController::ScrollPages() {
    if (!m_scrollLeft && !m_scrollRight) {
        return;
    }
    const bool toSecondPage = m_scrollLeft;
    const float secondPageX = -VisibleArea().size.x;
    // The clamp keeps the last step from overshooting: with a width of 410 the pages reach -400
    // after 20 ticks and stop at -410 on the next, not at -420.
    m_pages->SetX(std::clamp(m_pages->X() + (toSecondPage ? -kScrollSpeed : kScrollSpeed), secondPageX, 0.0f));

    // The exact comparison of floats works because the clamp returns the bound itself at the end
    // of the move.
    if (m_pages->X() == (toSecondPage ? secondPageX : 0)) {
        m_moveLeftButton->SetVisible(!toSecondPage);
        m_moveRightButton->SetVisible(toSecondPage);
        m_scrollLeft = m_scrollRight = false;
        AudioManager::FeedbackAction("light");
    }
}

void UnlocksScreenViewController::HandleInputEvent(const std::vector<std::string>& queued) {
    // The batch is dropped unless an unlock screen is the running scene.
    if (IsRunningScene()) {
        ForEachCommand(queued,
                       [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
    }
}

void UnlocksScreenViewController::HandleInputEvent(const std::string& name, const std::string& value) {
    const InputCommand command{name, value};
    // While the offer is open, only the release of Back counts, and it closes the offer and not
    // the screen.
    if (IsOfferOpen()) {
        if (command.IsBack() && !command.IsPress()) {
            StoreMenuManager::GetInstance()->CloseStoreMenu();
        }
    } else if (command.IsPress()) {
        Navigate(command);
    } else if (command.IsBack()) {
        Stage().PopScene();
    } else if (command.IsConfirm()) {
        ConfirmFocusedStyle();
    }
}

void UnlocksScreenViewController::Navigate(const InputCommand& command) {
    // True from the first step toward the second page until the first page is fully back, so the
    // focus cannot move while the styles are out of sight.
    const bool stylesShow = m_pages->X() < 0;
    if (command.IsRight()) {
        // The keys name the page to go to, and the methods the way in which the pages slide, so
        // Right calls MoveLeft.
        MoveLeft();
    } else if (command.IsLeft()) {
        MoveRight();
    } else if (command.IsDown() && stylesShow) {
        FocusStyle(m_focusedStyle + 1);
    } else if (command.IsUp() && stylesShow) {
        FocusStyle(m_focusedStyle - 1);
    }
}

void UnlocksScreenViewController::ConfirmFocusedStyle() {
    // The index is always that of a row: it starts at 0, and FocusStyle, which alone changes it,
    // refuses anything outside the list.
    MenuItem* button = m_styles[m_focusedStyle].button;
    if (button->IsEnabled()) {
        button->Activate();
    } else {
        AudioManager::GetInstance()->PlaySoundEffect("Conveir.mp3");
    }
}

}  // namespace crumb
