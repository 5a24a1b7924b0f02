#pragma once

#include <string>
#include <vector>

#include "foundation/Widgets.h"

namespace crumb {

/// Two pages side by side: the helpers and starters that the player has earned, and the food styles to choose from.
class UnlocksScreenViewController : public Layer {
public:
    UnlocksScreenViewController();

    /// A new screen for every visit: the caller pushes it, and it pops itself.
    static Ref<Scene> createScene();
    static bool IsRunningScene();
};

}  // namespace crumb
