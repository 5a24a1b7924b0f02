#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/View.h"
#include "engine/platform/Host.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace crumb {

/// One run of the game. A host makes it, launches it, and then feeds it input and time. There is one at a time, and
/// only RunOnMainThread may be called from another thread.
class Engine {
public:
    /// Throws StartupError when the store is in use.
    Engine(Host host, Application& application);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get() { return *s_current; }

    // For the host.

    /// Launches the application and brings its first scene on stage.
    bool Launch();
    /// Turns real time into whole steps, catching up by a few at most, and returns how many it ran.
    int Advance(double realSeconds);
    /// One frame of game time: the other threads' tasks, the scheduled callbacks, a scene change, the store's commit.
    void Step();
    void Draw();
    void EnterBackground();
    void EnterForeground();
    bool IsQuitRequested() const { return m_quitRequested; }

    // For the game.

    void CreateView(const std::string& title);
    void SetFrameInterval(float seconds) { m_frameInterval = seconds; }
    float GetFrameInterval() const { return m_frameInterval; }
    /// The rate at which frames really reach the screen, from the length of the last.
    float GetFrameRate() const { return m_frameRate; }
    void SetFrameRate(float framesPerSecond) { m_frameRate = framesPerSecond; }
    void SetFrameLoopRunning(bool running) { m_loopRunning = running; }
    /// Shows the frame rate in a corner, in the given font.
    void ShowFrameStatistics(const std::string& font);
    /// The host ends the process, with status 0, after this frame.
    void Quit() { m_quitRequested = true; }

    /// The task runs at the start of the next frame, in the order of arrival.
    void RunOnMainThread(std::function<void()> task);
    /// Runs when the engine ends, after the scenes are gone; the latest first.
    void AtShutdown(std::function<void()> task) { m_shutdownTasks.push_back(std::move(task)); }
    /// True the first time that it is given this line.
    bool IsNewError(const std::string& line) { return m_errors.insert(line).second; }
    unsigned NextEffectSeed() { return ++m_effectSeed; }

    const Host& GetHost() const { return m_host; }
    View& GetView() { return m_view; }
    Assets& GetAssets() { return m_assets; }
    SettingsStore& GetStore() { return *m_store; }
    EventDispatcher& GetEvents() { return m_events; }
    Scheduler& GetScheduler() { return m_scheduler; }
    Director& GetDirector() { return *m_director; }
    InputRouter& GetInput() { return m_director->GetInput(); }

private:
    void RunMainThreadTasks();

    static Engine* s_current;

    Host m_host;
    Application& m_application;
    std::set<std::string> m_errors;
    View m_view;
    Assets m_assets;
    EventDispatcher m_events;
    Scheduler m_scheduler;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<Director> m_director;

    float m_frameInterval = 1.0f / 60;
    float m_frameRate = 60;
    double m_timeOwed = 0;
    bool m_loopRunning = true;
    bool m_quitRequested = false;
    unsigned m_effectSeed = 0;

    std::mutex m_tasksMutex;
    std::vector<std::function<void()>> m_tasks;
    std::vector<std::function<void()>> m_shutdownTasks;
};

// Short ways to what every screen needs.

inline SettingsStore& Store() {
    return Engine::Get().GetStore();
}
inline Director& Stage() {
    return Engine::Get().GetDirector();
}
inline Device& ThisDevice() {
    return Engine::Get().GetHost().device;
}
inline const Rect& VisibleArea() {
    return Engine::Get().GetView().GetVisibleArea();
}

/// The body of a GetInstance: fills the smart pointer on first use, and empties it when the engine ends, so that one
/// process can run the game many times.
template <class Pointer, class Factory>
auto* InstanceForThisRun(Pointer& instance, Factory make) {
    if (!instance) {
        instance = make();
        Engine::Get().AtShutdown([&instance] { instance = nullptr; });
    }
    return instance.get();
}

}  // namespace crumb
