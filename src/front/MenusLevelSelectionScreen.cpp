#include "front/MenusLevelSelectionScreen.h"

namespace crumb {

Ref<MenusLevelSelectionScreen> MenusLevelSelectionScreen::createWithArray(const std::vector<Ref<MenuItem>>& items) {
    auto menu = std::make_shared<MenusLevelSelectionScreen>();
    int z = 0;
    for (const Ref<MenuItem>& item : items) {
        menu->AddChild(item, z++);
    }
    return menu;
}

}  // namespace crumb
