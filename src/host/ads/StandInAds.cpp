/*
 * Imitates an ad network with ads drawn by the game itself. Two sets record which placements are
 * loaded and which are withheld, and the results of loading and showing go to the listener through
 * the callback thread, never by a direct call. A full-screen ad uses up its load when shown, and
 * dismissing it asks for the next one.
 */
#include "host/ads/StandInAds.h"

#include "economy/AdPlacements.h"
#include "engine/Engine.h"
#include "host/ads/BannerAd.h"
#include "host/ads/FullScreenAds.h"

namespace crumb {
namespace {

/// An ad on screen carries its placement's name.
Node* FindAd(const std::string& placement) {
    return Stage().GetOverlay().FindChild(placement);
}

}  // namespace

void StandInAds::init() {
    m_started = true;
    // After shutdown nothing counts as loaded, and cache reports failure until init runs again.
    Engine::Get().AtShutdown([this] {
        m_started = false;
        m_loaded.clear();
    });
}

void StandInAds::cache(const std::string& placement) {
    if (!m_loadsAds || !m_started || m_withheld.contains(placement)) {
        // The lambda copies the placement's name, since it runs later on another thread, when the
        // caller's string may be gone.
        m_callbacks.Post([=](AdListener& listener) { listener.adViewDidFailToReceiveAdWithError(placement, "no ad"); });
        return;
    }
    m_loaded.insert(placement);
    m_callbacks.Post([=](AdListener& listener) { listener.adViewDidReceiveAd(placement); });
}

bool StandInAds::isAvailable(const std::string& placement) const {
    // Withholding leaves the load in place and merely masks it here.
    return m_loaded.contains(placement) && !m_withheld.contains(placement);
}

void StandInAds::Withhold(const std::string& placement, bool withheld) {
    if (withheld) {
        m_withheld.insert(placement);
    } else {
        // Must come before cache, which would otherwise still find the placement withheld and
        // report a failure.
        m_withheld.erase(placement);
        cache(placement);
    }
}

bool StandInAds::IsShowing(const std::string& placement) {
    return FindAd(placement) != nullptr;
}

void StandInAds::show(const std::string& placement) {
    if (!isAvailable(placement)) {
        m_callbacks.Post([=](AdListener& listener) { listener.adViewDidFailToPresentScreen(placement); });
    } else if (placement != placements::kBanner) {
        ShowFullScreen(placement);
    } else if (!IsShowing(placement)) {
        // Behind a full-screen ad.
        Stage().GetOverlay().AddChild(std::make_shared<BannerAd>(), /*z=*/-1)->SetName(placement);
    }
}

void StandInAds::hide(const std::string& placement) {
    // Only the banner can be hidden this way; for other placements the call does nothing.
    if (placement == placements::kBanner && IsShowing(placement)) {
        FindAd(placement)->RemoveFromParent();
    }
}

void StandInAds::ShowFullScreen(const std::string& placement) {
    const auto dismiss = [this, placement] { Dismiss(placement); };
    const auto pay = [this, placement] {
        m_callbacks.Post([=](AdListener& listener) { listener.reward(placement, "coins", kVideoReward); });
    };
    Ref<Node> ad;
    if (placement == placements::kReward) {
        ad = std::make_shared<VideoAd>(kVideoSeconds, pay, dismiss);
    } else {
        ad = std::make_shared<InterstitialAd>(dismiss);
    }
    ad->SetName(placement);

    m_loaded.erase(placement);
    // Posted before the ad goes up, so the listener hears of it ahead of any reward or dismissal.
    m_callbacks.Post([=](AdListener& listener) { listener.adViewWillPresentScreen(placement); });
    Stage().ShowModal(ad);
}

void StandInAds::Dismiss(const std::string& placement) {
    Stage().CloseModal();
    m_callbacks.Post([=](AdListener& listener) {
        listener.adViewWillDismissScreen(placement);
        listener.adViewDidDismissScreen(placement);
    });
    // Loads again after the dismissal is posted, so the listener gets the new load's result last.
    cache(placement);
}

}  // namespace crumb
