#pragma once

#include <string>
#include <vector>

#include "economy/StoreOffers.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"

namespace crumb {

class StoreMenu;

/// The coin store: one node that joins the running scene to show the offers of an item, and leaves it when it closes.
/// Its visibility is the store-open state. The screen that opens the store places it and makes it visible, and hides it
/// again on events::kStoreManagerXPressed, which follows a purchase too. The store never touches the banner.
class StoreMenuManager : public Node {
public:
    StoreMenuManager();

    static StoreMenuManager* GetInstance();

    /// Shows `count` packs of one item; `firstOnly` leaves no choice but to buy the first. An open store stays as it
    /// is.
    void ShowCoinPurchasableItems(int qtyStep, int count, const std::string& icon, int priceStep,
                                  const std::vector<float>& discounts, int itemCode, bool firstOnly);
    /// The same for an entry of the price list, such as offers::Lives().
    void ShowOffer(const StoreOffer& offer, bool firstOnly = false);

    /// Moves the offers down together until the first one's button reaches no higher than `top`, for a screen that
    /// keeps something in view above them. Offers that are low enough already stay where they are.
    void KeepOffersBelow(float top);

    /// The offer in that row, or null when the store shows none there.
    const StoreMenu* GetOffer(int index) const;

    void CloseStoreMenu();
    void XButtonPressed();

    /// A stroke of the confirm key or button that buys is used up: its release reaches no screen.
    void HandleInputEvent(const std::string& name, const std::string& value);
    void HandleInputEvent(const std::vector<std::string>& queued);

private:
    void AddCloseButton();
    /// On a short screen the offers rise together until the lowest stands clear of the bottom bar, as far as the top
    /// bar lets them.
    void KeepOffersOffTheBars();
    /// Does nothing when no such offer shows.
    void FocusOffer(int index);

    static Ref<StoreMenuManager> s_pStoreMenuManager;

    std::vector<StoreMenu*> m_coinOffers;
    Menu* m_closeMenu = nullptr;
    Sprite* m_handCursor = nullptr;
    int m_selectedOffer = 0;
};

}  // namespace crumb
