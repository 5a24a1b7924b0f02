#pragma once

#include "economy/AdPlacements.h"
#include "economy/AdsManager.h"
#include "support/GameTest.h"

namespace crumb {

/// A test of what shows ads, on an empty scene: it starts the plug-in as the main menu would.
class AdsTest : public GameTest {
protected:
    void StartWithAds(HarnessOptions options = {}) {
        Start(std::move(options));
        Ads().StartPlugin(/*consentGiven=*/true);
        Game().Frames();
    }

    static AdsManager& Ads() { return *AdsManager::GetInstance(); }
    StandInAds& Plugin() { return Game().GetHost().ads; }
    static bool BannerShows() { return StandInAds::IsShowing(placements::kBanner); }

    void CloseAd() { Game().Stroke(Key::Back); }
    void WatchVideoToItsEnd() {
        Game().Seconds(StandInAds::kVideoSeconds + 0.1f);
        CloseAd();
    }
};

}  // namespace crumb
