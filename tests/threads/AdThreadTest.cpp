/*
 * Keeps the game stepping freely while the ads' thread delivers its callbacks, so that the two
 * really overlap. One test counts what has arrived after many ads, and the other ends the game at
 * varying moments after an ad.
 */
#include <gtest/gtest.h>

#include "economy/AdPlacements.h"
#include "economy/AdsManager.h"
#include "economy/Inventory.h"
#include "foundation/Events.h"
#include "support/Harness.h"

namespace crumb {
namespace {

/// Unlike the harness's frames, these do not wait for the ads' thread, which would hide every race.
void RunFreely(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Engine::Get().Step();
    }
}

// The number of frames sets how far the ad has got when Back is pressed, so callers vary it to
// move the overlap about.
void ShowAndClose(std::string_view request, int frames) {
    AdsManager::GetInstance()->ShowAd(request);
    RunFreely(frames);
    Engine::Get().GetInput().KeyPressed(Key::Back);
    Engine::Get().GetInput().KeyReleased(Key::Back);
}

TEST(AdThread, EveryCallbackArrivesWhileTheGameRunsOn) {
    constexpr int kRounds = 30;
    constexpr int kWholeVideo = 60 * (StandInAds::kVideoSeconds + 1);
    Harness game;
    AdsManager::GetInstance()->StartPlugin(/*consentGiven=*/true);
    for (int round = 0; round < kRounds; ++round) {
        ShowAndClose(ad_requests::kInterstitial, round);
        ShowAndClose(ad_requests::kCoinVideo, round);
        ShowAndClose(ad_requests::kCoinVideo, kWholeVideo);
    }
    // The harness's frames wait for the ads' thread, so the last callbacks are in before the
    // counting.
    game.Frames();
    EXPECT_EQ(game.Count(events::kAdsDone), 3 * kRounds);
    // Three ads a round finish, but one coin reward a round is expected, from the video left
    // running for kWholeVideo frames.
    EXPECT_EQ(inventory::Coins(), StandInAds::kVideoReward * kRounds);
}

TEST(AdThread, TheGameCanEndWithCallbacksUnderWay) {
    for (int frames = 0; frames < 20; ++frames) {
        Harness game;
        AdsManager::GetInstance()->StartPlugin(/*consentGiven=*/true);
        ShowAndClose(ad_requests::kCoinVideo, frames);
    }
}

}  // namespace
}  // namespace crumb
