#pragma once

#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

// How things come into view on the front screens.

namespace crumb {

/// Grows the node from nothing to its scale.
inline void PopIn(Node& node, float scale = 1) {
    constexpr float kSeconds = 0.5f;
    node.SetScale(0);
    node.RunAction(actions::ScaleTo(kSeconds, scale));
}

/// Brings the node to where it stands, from `offset` away.
inline void SlideIn(Node& node, Vec2 offset, float seconds) {
    node.RunAction(actions::MoveTo(seconds, node.GetPosition()));
    node.MoveBy(offset);
}

/// Moves the node by `offset` and back, for ever, to catch the eye.
inline void Beckon(Node& node, Vec2 offset, float secondsEachWay) {
    node.RunAction(actions::RepeatForever(
        actions::Sequence({actions::MoveBy(secondsEachWay, offset), actions::MoveBy(secondsEachWay, -offset)})));
}

}  // namespace crumb
