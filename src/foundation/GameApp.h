#pragma once

#include <functional>

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/BuildSettings.h"

namespace crumb {

/// Fits the game to the screen at launch, and runs the first scene.
class GameApp : public Application {
public:
    using SceneFactory = std::function<Ref<Scene>()>;

    GameApp(const BuildSettings& settings, SceneFactory firstScene);

    GlAttributes GetGlAttributes() const override;
    bool OnLaunch() override;
    void OnBackground() override;
    void OnForeground() override;

private:
    void ChooseAssets(Vec2 usableWindow) const;

    BuildSettings m_settings;
    SceneFactory m_firstScene;
    Vec2 m_designSize{};
};

}  // namespace crumb
