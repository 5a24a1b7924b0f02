#pragma once

#include "engine/scene/Node.h"

namespace crumb {

/// The root of a screen's nodes.
class Scene : public Node {
public:
    Scene();

    static Ref<Scene> create() { return std::make_shared<Scene>(); }

    /// The point of the scene that shows in the middle of the screen; at first the middle of the design rectangle.
    void SetCameraPosition(Vec2 position) { m_camera = position; }
    Vec2 GetCameraPosition() const { return m_camera; }
    /// Added to a point of the scene, gives its place on the screen.
    Vec2 GetScreenOffset() const { return m_cameraHome - m_camera; }

    /// A held scene stays on stage and is drawn, but takes no input and no time passes in it.
    void SetHeld(bool held) { m_held = held; }
    bool IsHeld() const { return m_held; }

    void OnEnter() override;

private:
    Vec2 m_cameraHome;
    Vec2 m_camera;
    bool m_held = false;
};

/// The base of a screen: a node at its scene's origin, so that its children are placed in the scene's coordinates.
class Layer : public Node {};

}  // namespace crumb
