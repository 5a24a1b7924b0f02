#include "economy/StoreMenuManager.h"

#include <algorithm>
#include <limits>

#include "economy/StoreMenu.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr int kZ = 18;
/// The screens' bars, along the top and the bottom of the screen. The game screen keeps its helpers at the bottom in a
/// row as high as a bar.
constexpr const char* kBarPicture = "InGameTopUiObjectives.png";

/// In single precision on purpose: in double, 18% off 600 coins would leave 493 where the price is 492.
int Discounted(int price, float discount) {
    return price - static_cast<int>(discount * static_cast<float>(price));
}

}  // namespace

Ref<StoreMenuManager> StoreMenuManager::s_pStoreMenuManager;

StoreMenuManager* StoreMenuManager::GetInstance() {
    return InstanceForThisRun(s_pStoreMenuManager, [] { return std::make_shared<StoreMenuManager>(); });
}

StoreMenuManager::StoreMenuManager() {
    AddCloseButton();
    BindKeys(*this,
             {{KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnPress},
              {KeyRole::Up, commands::kKeyboardUp, KeyBinding::OnPress},
              {KeyRole::Down, commands::kKeyboardDown, KeyBinding::OnPress}},
             [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });

    m_handCursor = AddSprite(*this, "HandPointing.png", {}, kZ + 1);
    m_handCursor->SetVisible(ZoUtils::IsComputer());
    Node::SetVisible(false);
}

void StoreMenuManager::AddCloseButton() {
    const auto [menu, button] = AddImageButton(
        *this, "XButtonNormal.png", "XButtonPressed.png", [this](MenuItem*) { XButtonPressed(); }, kZ);
    button->SetScale(0.5f);
    button->SetPosition(VisibleArea().Right() - button->Width() / 1.5f,
                        VisibleArea().Top() - button->Height() / (HasNotch() ? 0.7f : 2));
    m_closeMenu = menu;
}

void StoreMenuManager::ShowOffer(const StoreOffer& offer, bool firstOnly) {
    ShowCoinPurchasableItems(offer.qtyStep, static_cast<int>(offer.discounts.size()), offer.icon, offer.priceStep,
                             offer.discounts, offer.itemCode, firstOnly);
}

void StoreMenuManager::ShowCoinPurchasableItems(int qtyStep, int count, const std::string& icon, int priceStep,
                                                const std::vector<float>& discounts, int itemCode, bool firstOnly) {
    if (GetParent()) {
        return;
    }
    Stage().GetRunningScene()->AddChild(s_pStoreMenuManager, kZ);

    for (int i = 0; i < count; ++i) {
        const std::string price = ZoUtils::to_string(Discounted(priceStep * (i + 1), discounts.at(i)));
        StoreMenu* offer = AddChild(StoreMenu::create(i, icon, qtyStep * (i + 1), price, itemCode), kZ);
        offer->SetVisible(i == 0 || !firstOnly);
        m_coinOffers.push_back(offer);
    }
    m_closeMenu->SetVisible(count == 1 || !firstOnly);
    KeepOffersOffTheBars();

    SendEvent(events::kAnalyticsShowPurchusableWithCoinsIap, icon);
    FocusOffer(0);
}

void StoreMenuManager::KeepOffersBelow(float top) {
    if (m_coinOffers.empty()) {
        return;
    }
    const float rise = m_coinOffers.front()->GetMenuImagesIap()->GetScreenBox().Top() - top;
    if (rise <= 0) {
        return;
    }
    for (StoreMenu* offer : m_coinOffers) {
        offer->MoveBy({0, -rise});
    }
    FocusOffer(m_selectedOffer);
}

void StoreMenuManager::KeepOffersOffTheBars() {
    // The offers stand a fifth of a button clear of the bars, which is what a default phone leaves under the lowest.
    const float keep = Sprite::create(kBarPicture)->Height() + m_coinOffers.front()->GetMenuImagesIap()->Height() / 5;
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const StoreMenu* offer : m_coinOffers) {
        if (offer->IsVisible()) {
            const MenuItem* button = offer->GetMenuImagesIap();
            lowest = std::min(lowest, offer->Y() + button->Y() - button->Height() / 2);
            highest = std::max(highest, offer->Y() + button->Y() + button->Height() / 2);
        }
    }
    const float rise = std::min(VisibleArea().Bottom() + keep - lowest, VisibleArea().Top() - keep - highest);
    if (rise <= 0) {
        return;
    }
    for (StoreMenu* offer : m_coinOffers) {
        offer->MoveBy({0, rise});
    }
}

const StoreMenu* StoreMenuManager::GetOffer(int index) const {
    return index >= 0 && index < std::ssize(m_coinOffers) ? m_coinOffers[index] : nullptr;
}

void StoreMenuManager::CloseStoreMenu() {
    // Screens tell a store of packs from the lives offer by this.
    SendEvent(events::kStoreManagerXPressed, m_coinOffers.size() > 1 ? "1" : "0");
    for (StoreMenu* offer : m_coinOffers) {
        offer->RemoveFromParent();
    }
    m_coinOffers.clear();
    // The banner is left as the screen under the store has it: the map shows it, the unlocks screen never does, and
    // the game screen sets it itself when play goes on.
    RemoveFromParent();
}

void StoreMenuManager::XButtonPressed() {
    AudioManager::FeedbackAction("cancel");
    SendEvent(events::kAnalyticsIapClosed, "coinsIapScreen");
    CloseStoreMenu();
}

void StoreMenuManager::HandleInputEvent(const std::vector<std::string>& queued) {
    ForEachCommand(queued,
                   [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
}

void StoreMenuManager::HandleInputEvent(const std::string& name, const std::string& value) {
    const InputCommand command{name, value};
    if (!IsVisible() || m_coinOffers.empty() || !command.IsPress()) {
        return;
    }
    if (command.IsDown()) {
        FocusOffer(m_selectedOffer + 1);
    } else if (command.IsUp()) {
        FocusOffer(m_selectedOffer - 1);
    } else if (command.IsConfirm()) {
        // The store acts on the press, and whatever a purchase uncovers would act on the release.
        SwallowStroke(command);
        m_coinOffers[m_selectedOffer]->IapButtonPressed();
    }
}

void StoreMenuManager::FocusOffer(int index) {
    if (index < 0 || index >= std::ssize(m_coinOffers) || !m_coinOffers[index]->IsVisible()) {
        return;
    }
    m_selectedOffer = index;
    const StoreMenu& offer = *m_coinOffers[index];
    const MenuItem* button = offer.GetMenuImagesIap();
    m_handCursor->SetPosition(offer.GetPosition() +
                              Vec2{button->X() + button->Width() / 2, button->Y() - button->Height() / 2});
}

}  // namespace crumb
