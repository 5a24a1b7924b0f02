/*
 * Starts the camera at the design centre and makes each scene its own m_scene.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"

namespace crumb {

Scene::Scene() : m_cameraHome(Engine::Get().GetView().GetDesignSize() / 2.0f), m_camera(m_cameraHome) {}

void Scene::OnEnter() {
    // Set first, because children copy it from their parent as they enter.
    m_scene = this;
    Node::OnEnter();
}

}  // namespace crumb
