#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/widgets/Label.h"

namespace crumb {
namespace {

/// After a longer stall the game goes on from where it was, rather than rushing through what the player did not see.
constexpr int kMaxStepsAtOnce = 4;
/// A frame that is this close to one step long counts as one, or a 60 Hz display's jitter would skip and double steps.
constexpr double kJitter = 0.001;

class FrameStatistics : public Label {
public:
    explicit FrameStatistics(const std::string& font) : Label("", font, 10) {
        SetAnchor({0, 0});
        SetPosition(VisibleArea().origin);
        Schedule(&FrameStatistics::Tick);
    }

private:
    void Tick(float /*dt*/) { SetText(std::to_string(std::lround(Engine::Get().GetFrameRate())) + " fps"); }
};

}  // namespace

Engine* Engine::s_current = nullptr;

Engine::Engine(Host host, Application& application)
    : m_host(std::move(host)), m_application(application), m_assets(m_host.assetFolder, m_host.graphics, m_view) {
    // Both of these already log and look things up through the current engine.
    s_current = this;
    m_store = std::make_unique<SettingsStore>(m_host.storePath);
    m_director = std::make_unique<Director>();
}

Engine::~Engine() {
    m_director->Clear();
    while (!m_shutdownTasks.empty()) {
        const auto task = std::move(m_shutdownTasks.back());
        m_shutdownTasks.pop_back();
        task();
        m_director->ReleaseRemovedNodes();
    }
    m_store.reset();
    s_current = nullptr;
}

bool Engine::Launch() {
    const bool launched = m_application.OnLaunch();
    m_director->ApplySceneChange();
    m_store->Commit();
    return launched;
}

int Engine::Advance(double realSeconds) {
    if (!m_loopRunning || realSeconds <= 0) {
        return 0;
    }
    m_frameRate = static_cast<float>(1 / realSeconds);
    const double step = m_frameInterval;
    m_timeOwed += std::abs(realSeconds - step) < kJitter ? step : realSeconds;
    m_timeOwed = std::min(m_timeOwed, kMaxStepsAtOnce * step);

    int steps = 0;
    for (; m_timeOwed >= step && !m_quitRequested; ++steps) {
        m_timeOwed -= step;
        Step();
    }
    return steps;
}

void Engine::Step() {
    if (!m_loopRunning) {
        return;
    }
    // Input comes between steps, and may have asked for another scene.
    m_director->ApplySceneChange();
    RunMainThreadTasks();
    m_director->ApplySceneChange();
    m_scheduler.Step(m_frameInterval);
    m_director->ApplySceneChange();
    m_director->ReleaseRemovedNodes();
    m_store->Commit();
}

void Engine::Draw() {
    m_host.graphics.BeginFrame(m_view.GetVisibleArea());
    for (const auto& [node, transform] : m_director->ListForDrawing(m_view.GetVisibleArea())) {
        node->Draw(m_host.graphics, transform);
    }
    m_host.graphics.EndFrame();
}

void Engine::EnterBackground() {
    GetInput().CancelTouches();
    m_application.OnBackground();
    m_store->Commit();
}

void Engine::EnterForeground() {
    m_timeOwed = 0;
    m_application.OnForeground();
}

void Engine::CreateView(const std::string& title) {
    m_host.graphics.CreateView(title, m_application.GetGlAttributes());
}

void Engine::ShowFrameStatistics(const std::string& font) {
    m_director->GetOverlay().AddChild(std::make_shared<FrameStatistics>(font));
}

void Engine::RunOnMainThread(std::function<void()> task) {
    const std::scoped_lock lock(m_tasksMutex);
    m_tasks.push_back(std::move(task));
}

void Engine::RunMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(m_tasksMutex);
        tasks.swap(m_tasks);
    }
    for (const auto& task : tasks) {
        task();
    }
}

}  // namespace crumb
