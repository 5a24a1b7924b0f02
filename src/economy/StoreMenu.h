#pragma once

#include <optional>
#include <string>

#include "engine/widgets/MenuItem.h"

namespace crumb {

/// One offer of the coin store: its icon, its quantity and its price on a button that buys it.
class StoreMenu : public Node {
public:
    StoreMenu(int index, std::string icon, int quantity, const std::string& priceText);

    /// `index` is the offer's row, 0 at the top. It is the icon that decides what a purchase delivers, not the code.
    static Ref<StoreMenu> create(int index, const std::string& icon, int quantity, const std::string& priceText,
                                 int /*itemCode*/) {
        return std::make_shared<StoreMenu>(index, icon, quantity, priceText);
    }

    /// Buys the offer and closes the store, if the player has the coins.
    void IapButtonPressed();
    MenuItem* GetMenuImagesIap() const { return m_menuImagesIap; }
    /// The plate with the price, on the right of the button.
    const Node* GetPricePlate() const { return m_pricePlate; }

private:
    void AddGoods();
    void AddPrice(const std::string& priceText);
    /// Returns the StoreItemCode of what it has delivered: none for an icon that stands for nothing.
    std::optional<int> Deliver() const;

    std::string m_iconName;
    int m_quantity;
    int m_price;
    MenuItem* m_menuImagesIap;
    Node* m_pricePlate = nullptr;
};

}  // namespace crumb
