#pragma once

#include "engine/scene/Scene.h"

namespace crumb {

/// The in-level screen. It is built once, with the first level, and reset in place for every later one.
class GameViewController : public Layer {
public:
    /// Builds the screen in a new scene and registers that with SceneAccessor; the caller pushes it.
    static Ref<Scene> createScene();
    static Ref<GameViewController> create();
    /// Builds the player's board, falling pair and controller. Does nothing for a player who has them already.
    void InitGameModelQuads(int player);
};

}  // namespace crumb
