/*
 * Routes touches and keys to listeners found by walking the node trees afresh for each event, the
 * overlay before the running scene. A touch that begins collects its claimants into a gesture,
 * kept by finger id; moves and the end go only to those claimants, and a cancel reaches them
 * without a walk. Keys have no claimants: a set of held keys filters repeats, and a set of
 * swallowed keys silences the rest of a stroke. Handlers may change the tree or call back into the
 * router, so state is copied or taken out of its map before they run.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace crumb {
namespace {

// Children with a negative local z come before their parent, the others after it. The loop stops
// at the first child that is not negative, so it relies on the children being sorted by local z.
void ListInTreeOrder(Node& node, std::vector<Node*>& touchable) {
    const auto& children = node.GetChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->GetLocalZ() < 0; ++child) {
        ListInTreeOrder(**child, touchable);
    }
    if (!node.GetTouchListeners().empty()) {
        touchable.push_back(&node);
    }
    for (; child != children.end(); ++child) {
        ListInTreeOrder(**child, touchable);
    }
}

void ListChildrenFirst(Node& node, std::vector<Node*>& hearing) {
    const auto& children = node.GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        ListChildrenFirst(**child, hearing);
    }
    if (!node.GetKeyListeners().empty()) {
        hearing.push_back(&node);
    }
}

/// The overlay, then the running scene unless it is held.
std::vector<Scene*> ListeningScenes(Director& director) {
    std::vector<Scene*> scenes{&director.GetOverlay()};
    if (Scene* running = director.GetRunningScene(); running && !running->IsHeld()) {
        scenes.push_back(running);
    }
    return scenes;
}

}  // namespace

Vec2 Touch::LocationInView() const {
    // Flips the y axis: with a design height of 640, y = 600 becomes 40.
    return {location.x, Engine::Get().GetView().GetDesignSize().y - location.y};
}

std::vector<InputRouter::Target> InputRouter::TouchTargetsFrontToBack() const {
    std::vector<Target> targets;
    for (Scene* scene : ListeningScenes(m_director)) {
        std::vector<Node*> nodes;
        ListInTreeOrder(*scene, nodes);
        // Stable, so that nodes of equal global z keep their tree order; the backward walk below
        // then meets the front one first.
        std::ranges::stable_sort(nodes, {}, &Node::GetGlobalZ);
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            for (const auto& listener : (*node)->GetTouchListeners()) {
                // The target shares ownership of the listener, which keeps it alive if a handler
                // removes it during the delivery.
                targets.push_back({*node, listener});
            }
        }
    }
    return targets;
}

void InputRouter::TouchBegan(int id, Vec2 location) {
    // The same id can begin again without having ended; the old claimants then hear a cancel
    // before the new gesture starts.
    if (const auto unfinished = m_gestures.extract(id)) {
        Cancel(unfinished.mapped());
    }
    Gesture gesture{{id, location, location}, {}};
    for (const auto& [owner, listener] : TouchTargetsFrontToBack()) {
        if (m_director.IsSceneChangePending()) {
            break;
        }
        // An earlier handler in this loop may have taken the owner off the stage, hence the test
        // just before the call.
        if (owner->IsRunning() && (!listener->began || listener->began(gesture.touch))) {
            gesture.claimants.push_back(listener);
            if (listener->swallows) {
                break;
            }
        }
    }
    m_gestures[id] = std::move(gesture);
}

void InputRouter::TouchMoved(int id, Vec2 location) {
    if (const auto found = m_gestures.find(id); found != m_gestures.end()) {
        Touch& touch = found->second.touch;
        touch.previousLocation = std::exchange(touch.location, location);
        // A copy, because a listener may cancel the gesture.
        Deliver(Gesture(found->second), &TouchListener::moved);
    }
}

void InputRouter::TouchEnded(int id, Vec2 location) {
    if (m_director.IsSceneChangePending()) {
        return;  // The change cancels the gesture.
    }
    // Taken out of the map before delivery, so a handler that calls CancelTouches does not also
    // cancel the touch that is ending.
    if (auto ended = m_gestures.extract(id)) {
        Touch& touch = ended.mapped().touch;
        touch.previousLocation = std::exchange(touch.location, location);
        Deliver(ended.mapped(), &TouchListener::ended);
    }
}

void InputRouter::CancelTouches() {
    // Empties the map first: a handler that calls CancelTouches again finds nothing left to
    // cancel.
    for (const auto& [id, gesture] : std::exchange(m_gestures, {})) {
        Cancel(gesture);
    }
}

void InputRouter::Deliver(const Gesture& gesture, TouchPhase phase) {
    for (const Target& target : TouchTargetsFrontToBack()) {
        // A claim whose listener is gone locks to null and matches no target.
        const bool claimed =
            std::ranges::any_of(gesture.claimants, [&](const auto& claim) { return claim.lock() == target.listener; });
        if (!claimed || !target.owner->IsRunning() || m_director.IsSceneChangePending()) {
            continue;
        }
        if (const auto& handler = (*target.listener).*phase) {
            handler(gesture.touch);
        }
        if (target.listener->swallows) {
            break;
        }
    }
}

// Unlike a delivery, this does not ask whether the node is running or a scene change is pending,
// so claimants can still clean up.
void InputRouter::Cancel(const Gesture& gesture) {
    for (const auto& claim : gesture.claimants) {
        if (const auto listener = claim.lock(); listener && listener->cancelled) {
            listener->cancelled(gesture.touch);
        }
    }
}

void InputRouter::KeyPressed(Key key) {
    if (m_keysDown.insert(key).second) {
        // The mark of a swallowed stroke outlasts its release, so the next press has to clear it.
        m_swallowedKeys.erase(key);
        Deliver(key, &KeyListener::pressed);
    }
}

void InputRouter::KeyReleased(Key key) {
    if (m_keysDown.erase(key) != 0) {
        Deliver(key, &KeyListener::released);
    }
}

void InputRouter::SwallowKeyStroke() {
    // Has an effect only when called from within a key handler.
    if (m_keyInDelivery != Key::None) {
        m_swallowedKeys.insert(m_keyInDelivery);
    }
}

void InputRouter::Deliver(Key key, KeyPhase phase) {
    std::vector<Node*> nodes;
    for (Scene* scene : ListeningScenes(m_director)) {
        ListChildrenFirst(*scene, nodes);
    }
    m_keyInDelivery = key;
    for (Node* node : nodes) {
        // Iterates over a copy, because a handler may add or remove listeners of this node.
        for (const auto& listener : std::vector(node->GetKeyListeners())) {
            const auto& handler = (*listener).*phase;
            // Tested anew for each listener, since the one before may have swallowed the key or
            // asked for another scene.
            if (handler && node->IsRunning() && !m_director.IsSceneChangePending() && !m_swallowedKeys.contains(key)) {
                handler(key);
            }
        }
    }
    m_keyInDelivery = Key::None;
}

}  // namespace crumb
