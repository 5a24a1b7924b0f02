#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdPlugin.h"

namespace crumb {

/// What a screen may ask AdsManager::ShowAd for.
namespace ad_requests {
inline constexpr std::string_view kReviveVideo = "CQ_reward_admob";
inline constexpr std::string_view kCoinVideo = "CrumbQuestPublishing_Reward";
inline constexpr std::string_view kInterstitial = "CrumbQuestPublishing_Interstitial";
}  // namespace ad_requests

/// The game's one doorway to the ad plug-in. It paces the interstitials, guards the frame rate against the banner, and
/// turns the plug-in's callbacks into game events. The screens' banner rules are in Banner.h.
class AdsManager {
public:
    AdsManager();
    ~AdsManager();

    static AdsManager* GetInstance();

    /// Starts the plug-in and has it load the three placements. Once in a run, when consent has been settled.
    void StartPlugin(bool consentGiven);

    /// False when the request is for an interstitial and none is loaded.
    bool ShowAd(std::string_view request);
    /// One attempt at an interstitial, of which every second passes; true when one shows. `outFlag` is always cleared.
    bool HandleShowingAds(bool wanted, bool& outFlag);

    /// Whether the rewarded video, not the banner, is loaded.
    bool IsAdMobBannerAvailable() const;
    /// The next rewarded video pays a revive in place of coins.
    void SetRewardIsRevive(bool revive) { m_rewardIsRevive = revive; }

    void SetAdmobBannerVisibility(bool show, bool hideForSession, bool ignoreSessionHide);
    bool GetAdmobBannerHiddenForSession() const { return m_admobBannerHiddenForSession; }

    /// The watchdog, for every frame of the map and the game: a low frame rate hides the banner for the rest of the
    /// run.
    void Tick(float dt);

private:
    class ZoAdmobAdListener;

    void Present(const char* placement, const char* kind);
    void SampleFrameRate();

    // The plug-in's callbacks, once they are on the main thread.
    void OnAdReceived(const std::string& placement);
    void OnAdDismissed(const std::string& placement);
    void OnReward(double amount);

    static std::unique_ptr<AdsManager> s_pDataModel;

    AdPlugin& m_plugin;
    int m_adsCounter = 1;
    std::unique_ptr<ZoAdmobAdListener> m_adListener;
    float m_fpsTimer = 0;
    std::vector<float> m_fpsSamples;
    bool m_admobBannerHiddenForSession = false;
    bool m_rewardIsRevive = false;
    bool m_didWatchReviveVideo = false;
    bool m_bannerAdFirstShow = false;
};

}  // namespace crumb
