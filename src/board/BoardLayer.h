#pragma once

#include "engine/scene/Node.h"

namespace crumb {

// The cells, the falling pairs and their controllers live in one layer of the game screen, which is drawn a little
// smaller wherever the medium pictures are loaded (BoardScaleFor), and which a screen without room for everything
// shrinks further about the board's foot. These carry a point between that layer and the screen.

inline Vec2 ToBoardLayer(const Node& layer, Vec2 screenPoint) {
    return (screenPoint - layer.GetPosition()) / layer.GetScale();
}

inline Vec2 FromBoardLayer(const Node& layer, Vec2 boardPoint) {
    return layer.GetPosition() + boardPoint * layer.GetScale();
}

inline Rect ToBoardLayer(const Node& layer, const Rect& screenBox) {
    return {ToBoardLayer(layer, screenBox.origin), screenBox.size / layer.GetScale()};
}

}  // namespace crumb
