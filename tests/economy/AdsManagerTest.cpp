#include "board/ModelAccessor.h"
#include "economy/Banner.h"
#include "economy/Inventory.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "support/AdsTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;

class AdRules : public AdsTest {
protected:
    /// One attempt at an interstitial, which is closed again.
    bool Attempt() {
        bool unused = false;
        const bool shown = Ads().HandleShowingAds(/*wanted=*/true, unused);
        // The returned answer must agree with what is really on screen, so this has to be read
        // before the ad is closed.
        EXPECT_EQ(StandInAds::IsShowing(placements::kInterstitial), shown);
        CloseAd();
        return shown;
    }
    void StartReviveVideo() {
        // The kind of reward is set before the request, since the video itself does not say what
        // it pays.
        Ads().SetRewardIsRevive(true);
        Ads().ShowAd(ad_requests::kReviveVideo);
    }
    static void SetLevel(int level) { ModelAccessor::GetInstance()->GetGameModel(1)->SetCurrentLevelid(level); }
    static void SecondsAt(float frameRate, int seconds) {
        Engine::Get().SetFrameRate(frameRate);
        // Ticks the ad rules directly in half seconds, so 5 seconds are 10 ticks and no game
        // frames run in between.
        for (int half = 0; half < 2 * seconds; ++half) {
            Ads().Tick(0.5f);
        }
    }
};

TEST_F(AdRules, EverySecondAttemptShowsAnInterstitial) {
    StartWithAds();
    // A braced list is evaluated from left to right, so the four attempts happen in the order in
    // which they are listed.
    EXPECT_THAT((std::vector{Attempt(), Attempt(), Attempt(), Attempt()}), ElementsAre(true, false, true, false));
    EXPECT_EQ(Game().Count(events::kAdsDone), 2);
    EXPECT_EQ(Game().Count(events::kHideGameViewSpinner), 0);

    // An attempt that finds nothing loaded uses its turn up all the same.
    Plugin().Withhold(placements::kInterstitial);
    EXPECT_FALSE(Attempt());
    Plugin().Withhold(placements::kInterstitial, false);
    EXPECT_FALSE(Attempt());
    // Attempts 1, 3 and 5 took a turn, the fifth without an ad, so the count is 3 although two ads
    // showed.
    EXPECT_EQ(Store().GetInt(keys::kAdsShown), 3);
}

TEST_F(AdRules, ACoinVideoPaysAndSparesTheNextInterstitial) {
    StartWithAds();
    Ads().ShowAd(ad_requests::kCoinVideo);
    WatchVideoToItsEnd();
    EXPECT_EQ(inventory::Coins(), 3);
    EXPECT_THAT(Game().Payloads(events::kInventoryCoinsUpdated), ElementsAre("3"));
    EXPECT_EQ(Game().Count(events::kHideGameViewSpinner), 2);
    // In a fresh game the first attempt would show; here the video has used up that turn.
    EXPECT_THAT((std::vector{Attempt(), Attempt()}), ElementsAre(false, true));
}

TEST_F(AdRules, AReviveVideoSilencesTheGameAndRevivesOnceItIsDismissed) {
    StartWithAds();
    AudioManager::GetInstance()->PlayNextSong();
    StartReviveVideo();
    // Six seconds are enough to earn the reward, yet the revive waits for the ad to be closed.
    Game().Seconds(6);
    EXPECT_TRUE(Game().GetHost().audio.music.paused);
    EXPECT_EQ(Game().Count(events::kRevive), 0);

    CloseAd();
    EXPECT_FALSE(Game().GetHost().audio.music.paused);
    EXPECT_EQ(Game().Count(events::kRevive), 1);
    EXPECT_EQ(inventory::Coins(), 0);
}

TEST_F(AdRules, AReviveVideoClosedEarlyDoesNotTurnTheNextVideoIntoARevive) {
    StartWithAds();
    StartReviveVideo();
    Game().Seconds(2);
    // Two seconds are too few for a reward. The revive mark must go with the closed video, or the
    // coin video below would revive instead of paying 3 coins.
    CloseAd();

    Ads().ShowAd(ad_requests::kCoinVideo);
    WatchVideoToItsEnd();
    EXPECT_EQ(Game().Count(events::kRevive), 0);
    EXPECT_EQ(inventory::Coins(), 3);
}

TEST_F(AdRules, OnlyTheFirstBannerShowsByItselfAndOnlyUpToLevelEight) {
    Start();
    SetLevel(9);
    Ads().StartPlugin(/*consentGiven=*/false);
    Game().Frames();
    EXPECT_TRUE(Plugin().IsRestricted());
    EXPECT_FALSE(BannerShows());

    SetLevel(8);
    Plugin().cache(placements::kBanner);
    Game().Frames();
    EXPECT_TRUE(BannerShows());

    // The limits differ by one: the first banner shows by itself at level 8, but the in-play rule
    // hides it there and shows it from level 7 down.
    banner::ApplyInPlayRule();
    Plugin().cache(placements::kBanner);
    Game().Frames();
    EXPECT_FALSE(BannerShows());
    EXPECT_EQ(Game().Count(events::kReceivedBannerAd), 1);

    SetLevel(7);
    banner::ApplyInPlayRule();
    EXPECT_TRUE(BannerShows());
}

TEST_F(AdRules, ALowFrameRateHidesTheBannerExceptWhereItAlwaysShows) {
    StartWithAds();
    // A whole batch of good samples, which must not count toward the next.
    SecondsAt(60, 10);
    SecondsAt(30, 1);
    SecondsAt(45, 2);
    SecondsAt(60, 1);
    EXPECT_TRUE(BannerShows());

    // The fifth second completes the batch: 30, 45, 45, 60 and 60 average 48. With the ten good
    // seconds counted in, the average would be 56.
    SecondsAt(60, 1);
    EXPECT_FALSE(BannerShows());
    EXPECT_EQ(Game().Count(events::kHideBannerLag), 1);

    banner::ShowAlways();
    EXPECT_TRUE(BannerShows());
    banner::ShowUnlessLagging();
    EXPECT_FALSE(BannerShows());
}

}  // namespace
}  // namespace crumb
