#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace crumb {

class Node;
struct SpriteFrame;

/// A change to a node over time, started with Node::RunAction. One action serves one node.
class Action {
public:
    virtual ~Action() = default;

    /// Once finished, returns the part of `dt` that it did not need, and is ready to run again from its start.
    virtual std::optional<float> Advance(Node& node, float dt) = 0;
};

namespace actions {

Ref<Action> MoveTo(float seconds, Vec2 position);
Ref<Action> MoveBy(float seconds, Vec2 offset);
Ref<Action> ScaleTo(float seconds, float scale);
/// For a sprite: shows each frame in turn, and stays on the last.
Ref<Action> Animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);
Ref<Action> Call(std::function<void()> function);

Ref<Action> Sequence(std::vector<Ref<Action>> steps);
Ref<Action> Repeat(Ref<Action> action, int times);
Ref<Action> RepeatForever(Ref<Action> action);

}  // namespace actions
}  // namespace crumb
