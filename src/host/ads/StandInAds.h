#pragma once

#include <set>
#include <string>

#include "engine/platform/AdPlugin.h"
#include "host/ads/CallbackThread.h"

namespace crumb {

/// Stands in for an ad network: shows the studio's own billboards on the engine's overlay, and contacts nobody.
/// It may outlive the engine, so it keeps no node. Only the callbacks leave the main thread.
class StandInAds : public AdPlugin {
public:
    static constexpr int kVideoSeconds = 5;
    static constexpr int kVideoReward = 3;

    /// Without `loadsAds` no placement ever becomes available.
    explicit StandInAds(bool loadsAds) : m_loadsAds(loadsAds) {}

    void setListener(AdListener* listener) override { m_callbacks.SetListener(listener); }
    void setGDPR(bool restricted) override { m_restricted = restricted; }
    void init() override;
    void cache(const std::string& placement) override;
    bool isAvailable(const std::string& placement) const override;
    void show(const std::string& placement) override;
    void hide(const std::string& placement) override;

    // For a run that has to repeat exactly, and for looking at what the game has asked for.

    /// Returns when the listener has had every callback so far.
    void WaitUntilIdle() { m_callbacks.WaitUntilIdle(); }
    /// A withheld placement is unavailable, as when the network has nothing for it.
    void Withhold(const std::string& placement, bool withheld = true);
    bool IsRestricted() const { return m_restricted; }
    static bool IsShowing(const std::string& placement);

private:
    void ShowFullScreen(const std::string& placement);
    void Dismiss(const std::string& placement);

    bool m_loadsAds;
    bool m_restricted = false;
    bool m_started = false;
    std::set<std::string> m_loaded;
    std::set<std::string> m_withheld;
    CallbackThread m_callbacks;
};

}  // namespace crumb
