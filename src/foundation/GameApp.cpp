/*
 * Sets the game up for its window at launch, then pauses and resumes the frame loop as the app
 * leaves and returns. The launch goes from the window's size to an aspect ratio, a design size,
 * the usable part of the window and finally the picture set; each step reads what the earlier ones
 * stored in ZoUtils or m_designSize, so their order matters. The first scene is built last, when
 * all of that is in place.
 */
#include "foundation/GameApp.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/Events.h"
#include "foundation/ZoUtils.h"

namespace crumb {

GameApp::GameApp(const BuildSettings& settings, SceneFactory firstScene)
    : m_settings(settings), m_firstScene(std::move(firstScene)) {}

GlAttributes GameApp::GetGlAttributes() const {
    return {
        .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool GameApp::OnLaunch() {
    Engine& engine = Engine::Get();
    const Graphics& graphics = engine.GetHost().graphics;
    ZoUtils::Reset(m_settings);

    const Vec2 window = graphics.GetWindowSize();
    ZoUtils::SetScreenSize(window.x, window.y);
    // Height over width, as the table in ScreenClasses.cpp expects: 1080 x 1920 gives 1.778,
    // within the 16:9 range.
    ZoUtils::SetAspectRatio(window.y / window.x);
    m_designSize = ZoUtils::IsComputer() ? kComputerDesignSize : DesignSizeFor(ZoUtils::GetAspectRatio());

    if (!graphics.HasView()) {
        engine.CreateView("Crumb Quest");
    }
    engine.SetFrameInterval(1.0f / 60);
    const Vec2 usable = UsableWindow(window, m_designSize);
    engine.GetView().SetDesignResolution(m_designSize, usable,
                                         ZoUtils::IsComputer() ? View::Fit::ShowWhole : View::Fit::FillAndCrop);
    ChooseAssets(usable);
    if (ZoUtils::IsDebug()) {
        engine.ShowFrameStatistics(ZoUtils::GetFont());
    }

    Stage().PushScene(m_firstScene());
    return true;
}

void GameApp::ChooseAssets(Vec2 usableWindow) const {
    // A background spans a phone's design and the part of the window that the design is drawn in, not the bars beside
    // it: the same design at the same height needs the same pictures. It spans only a part of the computer variant's.
    float widthInPoints = m_designSize.x;
    float widthInPixels = usableWindow.x;
    if (ZoUtils::IsComputer()) {
        widthInPoints = kBackgroundWidthInUnits;
        // The whole design is shown here, so the tighter of the two directions sets the scale from
        // units to pixels.
        widthInPixels = widthInPoints * std::min(usableWindow.x / m_designSize.x, usableWindow.y / m_designSize.y);
    }
    const AssetsSizeLoaded size = ChooseAssetsSize(ZoUtils::GetAspectRatio(), widthInPixels);
    const AssetClass& assets = DescribeAssets(size);
    Engine::Get().GetAssets().SetSearchFolder(assets.folder);
    // Picture pixels for one design unit. A tall phone's design is 350 wide and uses the 1920
    // pixel backgrounds, which gives about 5.49.
    Engine::Get().GetView().SetContentScale(assets.backgroundSize.x / widthInPoints);
    ZoUtils::SetAssetsSizeLoaded(size);
}

void GameApp::OnBackground() {
    Engine::Get().SetFrameLoopRunning(false);
}

void GameApp::OnForeground() {
    Engine::Get().SetFrameLoopRunning(true);
    SendEvent(events::kAppForegrounded);
}

}  // namespace crumb
