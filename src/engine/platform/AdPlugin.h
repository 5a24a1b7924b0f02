#pragma once

#include <string>

namespace crumb {

/// Hears what happens to each placement, on a thread of the plug-in's choosing.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void adViewDidReceiveAd(const std::string& /*name*/) {}
    virtual void adViewDidFailToReceiveAdWithError(const std::string& /*name*/, const std::string& /*message*/) {}
    virtual void adViewWillPresentScreen(const std::string& /*name*/) {}
    virtual void adViewDidDismissScreen(const std::string& /*name*/) {}
    virtual void adViewWillDismissScreen(const std::string& /*name*/) {}
    virtual void adViewWillLeaveApplication(const std::string& /*name*/) {}
    virtual void reward(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {}
    virtual void adViewDidFailToPresentScreen(const std::string& /*name*/) {}
};

/// Loads and presents ads by placement name. Called on the main thread only.
class AdPlugin {
public:
    virtual ~AdPlugin() = default;

    /// Once this returns, the previous listener is never called again. Null removes it.
    virtual void setListener(AdListener* listener) = 0;
    virtual void setGDPR(bool restricted) = 0;
    virtual void init() = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void hide(const std::string& placement) = 0;
};

}  // namespace crumb
