#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/input/Listeners.h"

namespace crumb {

class Director;
class Node;

/// Takes the host's touches and keys to the listeners of the nodes on stage. Touches go front to back, in the order
/// in which the nodes draw at that moment. Every listener hears each key, hidden nodes too, children before parents.
/// Input is dropped while a scene change is pending.
class InputRouter {
public:
    explicit InputRouter(Director& director) : m_director(director) {}

    void TouchBegan(int id, Vec2 location);
    void TouchMoved(int id, Vec2 location);
    void TouchEnded(int id, Vec2 location);
    void CancelTouches();

    /// A press of a key that is already down, as the system's auto-repeat sends, is ignored.
    void KeyPressed(Key key);
    void KeyReleased(Key key);
    bool IsKeyDown(Key key) const { return m_keysDown.contains(key); }

    /// For a key listener that has used up the stroke: no further listener hears it, nor its release.
    void SwallowKeyStroke();

private:
    struct Gesture {
        Touch touch;
        std::vector<std::weak_ptr<TouchListener>> claimants;
    };
    struct Target {
        Node* owner;
        std::shared_ptr<TouchListener> listener;
    };
    using TouchPhase = std::function<void(const Touch&)> TouchListener::*;
    using KeyPhase = std::function<void(Key)> KeyListener::*;

    std::vector<Target> TouchTargetsFrontToBack() const;
    void Deliver(const Gesture& gesture, TouchPhase phase);
    static void Cancel(const Gesture& gesture);
    void Deliver(Key key, KeyPhase phase);

    Director& m_director;
    std::map<int, Gesture> m_gestures;
    std::set<Key> m_keysDown;
    std::set<Key> m_swallowedKeys;
    Key m_keyInDelivery = Key::None;
};

}  // namespace crumb
