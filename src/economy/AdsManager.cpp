/*
 * Passes the game's ad requests to the plug-in and turns its answers into events, coins and
 * revives. Requests go through ShowAd() and Present(); answers arrive at the listener on another
 * thread and are queued for the main thread, where the On... methods change the state. Two flags
 * link a revive request to its reward and to the closing of the video. Apart from that, Tick()
 * samples the frame rate and takes the banner away when the game lags.
 */
#include "economy/AdsManager.h"

#include <numeric>

#include "board/ModelAccessor.h"
#include "economy/AdPlacements.h"
#include "economy/Banner.h"
#include "economy/Inventory.h"
#include "engine/Engine.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"

namespace crumb {
namespace {

// The watchdog takes a sample a second, and judges each batch from its fourth sample on.
constexpr float kSampleSeconds = 1;
constexpr std::size_t kFewestSamples = 4;
constexpr std::size_t kSamplesPerBatch = 11;
constexpr float kLaggingFrameRate = 53;

}  // namespace

/// Runs on the plug-in's thread, so it touches nothing: it only hands each callback over to the main thread.
class AdsManager::ZoAdmobAdListener : public AdListener {
public:
    explicit ZoAdmobAdListener(AdsManager& manager) : m_manager(manager), m_engine(Engine::Get()) {}

    void adViewDidReceiveAd(const std::string& name) override {
        // The name is copied, since the plug-in's string may be gone by the time the main thread
        // gets to it. The reference is to the manager itself, so the queued call doesn't need the
        // listener.
        m_engine.RunOnMainThread([&manager = m_manager, name] { manager.OnAdReceived(name); });
    }
    void adViewDidDismissScreen(const std::string& name) override {
        m_engine.RunOnMainThread([&manager = m_manager, name] { manager.OnAdDismissed(name); });
    }
    void reward(const std::string& /*name*/, const std::string& /*currency*/, double amount) override {
        m_engine.RunOnMainThread([&manager = m_manager, amount] { manager.OnReward(amount); });
    }

private:
    AdsManager& m_manager;
    Engine& m_engine;
};

std::unique_ptr<AdsManager> AdsManager::s_pDataModel;

AdsManager* AdsManager::GetInstance() {
    return InstanceForThisRun(s_pDataModel, [] { return std::make_unique<AdsManager>(); });
}

AdsManager::AdsManager()
    : m_plugin(Engine::Get().GetHost().ads), m_adListener(std::make_unique<ZoAdmobAdListener>(*this)) {
    m_plugin.setListener(m_adListener.get());
}

AdsManager::~AdsManager() {
    // Runs before the members are destroyed, so the plug-in lets go of the listener before it is
    // freed.
    m_plugin.setListener(nullptr);
}

void AdsManager::StartPlugin(bool consentGiven) {
    // Consent is passed on before init(), so it is known when the plug-in starts. Note the
    // inversion: no consent means restricted.
    m_plugin.setGDPR(/*restricted=*/!consentGiven);
    m_plugin.init();
    for (const char* placement : {placements::kBanner, placements::kInterstitial, placements::kReward}) {
        m_plugin.cache(placement);
    }
}

bool AdsManager::ShowAd(std::string_view request) {
    if (request == ad_requests::kReviveVideo) {
        if (m_plugin.isAvailable(placements::kReward)) {
            AudioManager::GetInstance()->PauseAllAudio();
            Present(placements::kReward, "admob reward");
        }
        // True even when no video was loaded: for videos the result doesn't tell whether one is
        // showing.
        return true;
    }
    if (request == ad_requests::kCoinVideo) {
        Present(placements::kReward, "admob reward");
        return true;
    }
    if (!m_plugin.isAvailable(placements::kInterstitial)) {
        return false;
    }
    Present(placements::kInterstitial, "admob");
    return true;
}

void AdsManager::Present(const char* placement, const char* kind) {
    m_plugin.show(placement);
    SendEvent(events::kShowAd, kind);
}

bool AdsManager::HandleShowingAds(bool wanted, bool& outFlag) {
    outFlag = false;
    // The counter starts at 1, so the first wanted attempt passes. It then drops to 0: the next
    // attempt is refused but counted, and the one after passes. Unwanted attempts count as well,
    // so a wanted one that follows them can pass at once.
    const int attemptsSinceLastAd = m_adsCounter++;
    if (attemptsSinceLastAd < 1 || !wanted) {
        return false;
    }
    const bool shown = ShowAd(ad_requests::kInterstitial);
    Store().AddToInt(keys::kAdsShown, 1);
    m_adsCounter = 0;
    return shown;
}

bool AdsManager::IsAdMobBannerAvailable() const {
    return m_plugin.isAvailable(placements::kReward);
}

void AdsManager::SetAdmobBannerVisibility(bool show, bool hideForSession, bool ignoreSessionHide) {
    // Once the banner is hidden for the session, a plain request to show it falls through and
    // hides it again. ignoreSessionHide gets past this for one call but doesn't clear the flag,
    // and nothing else in this class does.
    if (show && (!m_admobBannerHiddenForSession || ignoreSessionHide)) {
        if (m_plugin.isAvailable(placements::kBanner)) {
            m_plugin.show(placements::kBanner);
        }
        return;
    }
    if (hideForSession) {
        m_admobBannerHiddenForSession = true;
    }
    m_plugin.hide(placements::kBanner);
}

void AdsManager::Tick(float dt) {
    if (GetAdmobBannerHiddenForSession()) {
        return;
    }
    m_fpsTimer += dt;
    if (m_fpsTimer >= kSampleSeconds) {
        SampleFrameRate();
        // The excess over a second is dropped, so samples lie slightly more than a second apart.
        m_fpsTimer = 0;
    }
}

void AdsManager::SampleFrameRate() {
    m_fpsSamples.push_back(Engine::Get().GetFrameRate());
    const float mean =
        std::accumulate(m_fpsSamples.begin(), m_fpsSamples.end(), 0.0f) / static_cast<float>(m_fpsSamples.size());

    // The mean covers the whole batch so far. Samples of 60, 60, 50 and 40 give 52.5 and hide the
    // banner at the fourth; with 60 in place of the 50 the mean is 55 and sampling goes on. This
    // test comes first, so the eleventh sample is judged too before the batch is dropped.
    if (m_fpsSamples.size() >= kFewestSamples && mean <= kLaggingFrameRate) {
        SetAdmobBannerVisibility(/*show=*/false, /*hideForSession=*/true, /*ignoreSessionHide=*/false);
        SendEvent(events::kHideBannerLag);
        m_fpsSamples.clear();
    } else if (m_fpsSamples.size() >= kSamplesPerBatch) {
        // Starting afresh keeps a long smooth stretch from masking later lag.
        m_fpsSamples.clear();
    }
}

void AdsManager::OnAdReceived(const std::string& placement) {
    // Shows the banner by itself only once in a run; later loads leave it as the screens have set
    // it. If the level is too high, the flag stays unset and the next load is checked again.
    if (placement != placements::kBanner || m_admobBannerHiddenForSession || m_bannerAdFirstShow) {
        return;
    }
    // One level more than the in-play rule allows: a screen that cannot have the banner hides it on the event.
    if (ModelAccessor::GetInstance()->GetGameModel(1)->GetCurrentLevelid() <= banner::kFirstLevelWithout) {
        m_plugin.show(placements::kBanner);
        SendEvent(events::kReceivedBannerAd);
        m_bannerAdFirstShow = true;
    }
}

void AdsManager::OnAdDismissed(const std::string& placement) {
    SendEvent(events::kAdsDone);
    if (placement != placements::kReward) {
        return;
    }
    AudioManager::GetInstance()->ResumeAllAudio();
    // Counts on OnReward() having run first. A revive video closed early has brought no reward, so
    // it only removes the spinner.
    SendEvent(m_didWatchReviveVideo ? events::kRevive : events::kHideGameViewSpinner);

    // Also after a video that was closed early: the next may be one for coins.
    m_rewardIsRevive = false;
    m_didWatchReviveVideo = false;
}

// The flag set with the request decides what is paid, not the placement, because the videos share
// one.
void AdsManager::OnReward(double amount) {
    // Whoever has just watched a video is spared the next interstitial.
    m_adsCounter = 0;
    if (m_rewardIsRevive) {
        m_didWatchReviveVideo = true;
    } else {
        // Fractions are cut off: 12.9 pays 12 coins.
        inventory::AddCoins(static_cast<int>(amount));
    }
    SendEvent(events::kHideGameViewSpinner);
}

}  // namespace crumb
