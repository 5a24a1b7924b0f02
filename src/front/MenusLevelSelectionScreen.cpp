/*
 * Creates a shared menu and then adds the items as children with z 0, 1, 2 and so on, which makes
 * list order the drawing order.
 */
#include "front/MenusLevelSelectionScreen.h"

namespace crumb {

Ref<MenusLevelSelectionScreen> MenusLevelSelectionScreen::createWithArray(const std::vector<Ref<MenuItem>>& items) {
    auto menu = std::make_shared<MenusLevelSelectionScreen>();
    menu->initWithArraySwallowTouches(items);
    return menu;
}

void MenusLevelSelectionScreen::initWithArraySwallowTouches(const std::vector<Ref<MenuItem>>& items) {
    int z = 0;
    for (const Ref<MenuItem>& item : items) {
        AddChild(item, z++);
    }
}

}  // namespace crumb
