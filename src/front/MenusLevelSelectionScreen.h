#pragma once

#include <vector>

#include "engine/widgets/Menu.h"

namespace crumb {

/// A menu that lets its touches through to the map behind it, so that a drag may begin on a button.
class MenusLevelSelectionScreen : public Menu {
public:
    MenusLevelSelectionScreen() : Menu(Touches::PassOn) {}

    static Ref<MenusLevelSelectionScreen> createWithItems(const auto&... items) { return createWithArray({items...}); }
    static Ref<MenusLevelSelectionScreen> create(const Ref<MenuItem>& item) { return createWithItems(item); }
    /// Later items are drawn in front.
    static Ref<MenusLevelSelectionScreen> createWithArray(const std::vector<Ref<MenuItem>>& items);

private:
    void initWithArraySwallowTouches(const std::vector<Ref<MenuItem>>& items);
};

}  // namespace crumb
