/*
 * Turns touches into presses on the items among its children. A touch that begins on an item
 * claims the menu by its id, moving it selects whichever item is then under it, and lifting it
 * activates the item there, which need not be the first one touched. Leaving the scene drops the
 * claim.
 */
#include "engine/widgets/Menu.h"

namespace crumb {

Menu::Menu(Touches touches) {
    ListenToTouches({
        .swallows = touches == Touches::Swallow,
        .began = [this](const Touch& touch) { return OnTouchBegan(touch); },
        .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
        .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
        .cancelled = [this](const Touch&) { CancelTouch(); },
    });
}

Ref<Menu> Menu::create(const Ref<MenuItem>& item) {
    auto menu = std::make_shared<Menu>();
    menu->AddChild(item);
    return menu;
}

void Menu::CancelTouch() {
    m_touchId.reset();
    Select(nullptr);
}

void Menu::OnExit() {
    CancelTouch();
    Node::OnExit();
}

MenuItem* Menu::ItemUnder(const Touch& touch) const {
    if (!TakesTouches()) {
        return nullptr;
    }
    // Where items overlap, the first child in order gets the touch.
    for (const auto& child : GetChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->IsVisible() && item->IsEnabled() && item->IsUnder(touch)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::Select(MenuItem* item) {
    for (const auto& child : GetChildren()) {
        if (auto* candidate = dynamic_cast<MenuItem*>(child.get())) {
            candidate->SetSelected(candidate == item);
        }
    }
}

bool Menu::OnTouchBegan(const Touch& touch) {
    MenuItem* item = ItemUnder(touch);
    if (item) {
        // The latest finger takes the menu over, so that two fingers press once.
        m_touchId = touch.id;
        Select(item);
    }
    return item != nullptr;
}

void Menu::OnTouchMoved(const Touch& touch) {
    // An empty m_touchId equals no id, so a touch that was cancelled or replaced by a later one
    // does nothing here.
    if (m_touchId == touch.id) {
        Select(ItemUnder(touch));
    }
}

void Menu::OnTouchEnded(const Touch& touch) {
    if (m_touchId == touch.id) {
        // Letting go comes first, so that the callback finds no touch held and no item selected.
        CancelTouch();
        if (MenuItem* item = ItemUnder(touch)) {
            item->Activate();
        }
    }
}

}  // namespace crumb
