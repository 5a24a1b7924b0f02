#pragma once

#include "foundation/Widgets.h"

// What the overlays share.

namespace crumb {

template <std::derived_from<Layer> Screen, class... Arguments>
Ref<Scene> SceneWith(const Arguments&... arguments) {
    Ref<Scene> scene = Scene::create();
    scene->AddChild(std::make_shared<Screen>(arguments...));
    return scene;
}

/// Behind everything else.
void AddForestBackground(Node& screen);
/// Darkens all of the screen that lies behind it.
Sprite* AddDimmer(Node& screen, int z);
/// Shows in the computer variant only.
Sprite* AddHandCursor(Node& parent, int z = 0);
/// The small X at the right edge.
ImageButton AddCloseButton(Node& screen, float y, MenuItem::Callback callback);

}  // namespace crumb
