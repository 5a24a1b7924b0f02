#pragma once

#include "engine/scene/Scene.h"

namespace crumb {

/// The three screens that are built once and pushed again on every visit. The scene stack keeps them alive.
class SceneAccessor {
public:
    static SceneAccessor* GetInstance();

    void SetMainMenu(Scene* scene) { m_mainMenu = scene; }
    Scene* GetMainMenu() const { return m_mainMenu; }
    void SetLevelSelectionScreenViewControllerScene(Scene* scene) { m_levelSelectionScene = scene; }
    Scene* GetLevelSelectionScreenViewControllerScene() const { return m_levelSelectionScene; }
    void SetGameViewControllerScene(Scene* scene) { m_gameViewControllerScene = scene; }
    Scene* GetGameViewControllerScene() const { return m_gameViewControllerScene; }

    /// Pushes the registered scene, or, when there is none yet, the one that the factory builds.
    static void PushOrCreate(Scene* registered, Ref<Scene> (*factory)());

private:
    static std::unique_ptr<SceneAccessor> s_pDataModel;

    Scene* m_levelSelectionScene = nullptr;
    Scene* m_gameViewControllerScene = nullptr;
    Scene* m_mainMenu = nullptr;
};

}  // namespace crumb
