/*
 * Builds one row of the coin store and carries out its purchase. The constructor places the button
 * first, since the goods and the price plate are laid out from its position and width. A press
 * checks the coins, delivers by icon, and only then takes the coins, closes the store and sends
 * the purchase event, so a delivery that is refused costs nothing and leaves the store open.
 */
#include "economy/StoreMenu.h"

#include <algorithm>

#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "economy/ZoOfflineClockTimer.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr int kZ = 18;
constexpr int kOutline = 2;
constexpr float kPlateInset = 4;

// Null for lives, the neon style and the starters, which is how the callers tell helpers from
// other goods.
const HelperInfo* FindHelper(const std::string& icon) {
    const auto found = std::ranges::find_if(kHelpers, [&](const HelperInfo& helper) { return icon == helper.icon; });
    return found == kHelpers.end() ? nullptr : &*found;
}

}  // namespace

// The price is parsed from the same text that the plate shows, so the label and the charge cannot
// drift apart.
StoreMenu::StoreMenu(int index, std::string icon, int quantity, const std::string& priceText)
    : m_iconName(std::move(icon)), m_quantity(quantity), m_price(ZoUtils::to_int(priceText)) {
    const auto buy = [this](MenuItem*) { IapButtonPressed(); };
    m_menuImagesIap = AddImageButton(*this, "IapBgLabel.png", "IapBgLabelPressed.png", buy, kZ).button;
    const float rowHeight = 1.5f * m_menuImagesIap->Height();
    // Row 0 is centred and each further row is 1.5 button heights lower: row 2 sits 3 heights
    // below the centre.
    m_menuImagesIap->SetPosition(VisibleArea().Center() - Vec2{0, rowHeight * static_cast<float>(index)});

    AddGoods();
    AddPrice(priceText);
}

void StoreMenu::AddGoods() {
    const bool isLives = m_iconName == kLivesIcon;

    Sprite* icon = AddSprite(*this, m_iconName, m_menuImagesIap->GetPosition(), kZ);
    // From the button's centre to its left edge, then one icon width inwards.
    icon->MoveBy({icon->Width() - m_menuImagesIap->Width() / 2, 0});
    icon->SetScale(isLives || FindHelper(m_iconName) ? 1 : 1.25f);

    // Looked up for packs too, because their quantity label takes its font size from this text.
    const LocalizedText refill = Localize("RefillLivesText");
    const Ref<Label> quantity = isLives ? MakeLabel(refill.text, 1.25f * ZoUtils::GetDesignFontSize(), kOutline)
                                        : MakeLabel("x " + ZoUtils::to_string(m_quantity), refill.FontSize(), kOutline);
    quantity->SetAnchor({0, 0.5f});
    quantity->SetPosition(icon->X() + icon->Width() / 1.5f, icon->Y());
    AddChild(quantity, kZ);
}

void StoreMenu::AddPrice(const std::string& priceText) {
    Sprite* plate = AddSprite(*this, "GreenButton.png", m_menuImagesIap->GetPosition(), kZ);
    plate->MoveBy({(m_menuImagesIap->Width() - plate->Width()) / 2 - kPlateInset, 0});
    m_pricePlate = plate;

    Sprite* coin = AddSprite(*this, "GoldCoin.png", plate->GetPosition(), kZ);
    coin->MoveBy({-coin->Width() / 2, 0});

    Label* price = AddChild(MakeLabel(priceText, ZoUtils::GetDesignFontSize(), kOutline), kZ);
    price->SetPosition(plate->X() + coin->Width() / 2, plate->Y());
}

void StoreMenu::IapButtonPressed() {
    AudioManager::FeedbackAction("light");
    if (inventory::Coins() < m_price) {
        return;
    }
    const std::optional<int> itemCode = Deliver();
    if (!itemCode) {
        return;
    }
    inventory::AddCoins(-m_price);

    // The screen is itself again by the time that it hears what was bought.
    StoreMenuManager::GetInstance()->CloseStoreMenu();
    SendEvent(events::kItemPurchasedWithCoins, *itemCode);
    if (FindHelper(m_iconName)) {
        SendEvent(events::kUpdateAllHelperLabels);
    }
}

std::optional<int> StoreMenu::Deliver() const {
    if (m_iconName == kLivesIcon) {
        // The lives are filled before the event goes out, so a listener that reads the count finds
        // it full.
        inventory::RefillLives();
        // The level map answers a loop at full lives by stopping its clock.
        SendEvent(events::kClockLooped, ClockLives);
        return StoreItemLives;
    }
    if (m_iconName == kNeonStyleIcon) {
        Store().SetBool(keys::kNeonFood, true);
        SendEvent(events::kIapNeon);
        return StoreItemNeonStyle;
    }
    // A stock has no room beyond what its badge shows, and no coins are taken for what it would not keep.
    const auto hasRoom = [this](int stock) { return stock + m_quantity <= inventory::kMostStockShown; };
    if (const HelperInfo* helper = FindHelper(m_iconName)) {
        const int number = HelperNumber(helper->kind);
        // A stock of 990 takes a pack of 9 and becomes 999. At 991 the purchase is refused,
        // because AddHelpers would clamp the sum and drop an item that was paid for.
        if (!hasRoom(inventory::HelperStock(number))) {
            return std::nullopt;
        }
        inventory::AddHelpers(number, m_quantity);
        // This is 1 to 4, not the 4 to 7 of the offer's itemCode, and overlaps the 1 to 3 returned
        // for starters below.
        return number;
    }
    for (int number = 1; number <= kStarterCount; ++number) {
        if (m_iconName == StarterIcon(number)) {
            if (!hasRoom(inventory::PowerUpStock(number))) {
                return std::nullopt;
            }
            inventory::AddPowerUps(number, m_quantity);
            return number;
        }
    }
    return std::nullopt;
}

}  // namespace crumb
