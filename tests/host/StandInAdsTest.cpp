#include <thread>

#include "support/AdsTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has no lock of its own: its fields may be read only after WaitUntilIdle.
struct Recorder : AdListener {
    void adViewDidReceiveAd(const std::string&) override { Note("loaded"); }
    void adViewDidDismissScreen(const std::string&) override { Note("dismissed"); }
    void reward(const std::string&, const std::string&, double amount) override {
        Note("paid " + std::to_string(static_cast<int>(amount)));
    }
    void Note(std::string callback) {
        heard.push_back(std::move(callback));
        thread = std::this_thread::get_id();
    }

    std::vector<std::string> heard;
    std::thread::id thread;
};

/// Counts all that reaches the game.
class Probe : public Node {
public:
    Probe() {
        // The count is above zero once raised, so the touch is always accepted.
        ListenToTouches({.began = [this](const Touch&) { return ++signsOfLife > 0; }});
        // Pressing and releasing both count, so one stroke gives 2.
        ListenToKeys({[this](Key) { ++signsOfLife; }, [this](Key) { ++signsOfLife; }});
    }
    void Tick(float /*dt*/) { ++signsOfLife; }

    int signsOfLife = 0;
};

class StandIn : public AdsTest {
protected:
    void Show(const char* placement) {
        StartWithAds();
        // The listener is set before the ad is shown, so that it misses no callback.
        Plugin().setListener(&m_recorder);
        Plugin().show(placement);
    }
    std::vector<std::string> Heard() {
        Plugin().WaitUntilIdle();
        return m_recorder.heard;
    }

    Recorder m_recorder;
};

TEST_F(StandIn, TheVideoPaysAfterFiveSecondsAndLoadsAgain) {
    Show(placements::kReward);
    EXPECT_FALSE(Plugin().isAvailable(placements::kReward));
    // Neither a tap nor a key may close the ad or shorten the wait before the reward is earned.
    Game().Tap(VisibleArea().Center());
    Game().Stroke(Key::Enter);
    Game().Seconds(4.8f);
    EXPECT_TRUE(Game().FindText("Reward in 1"));
    EXPECT_THAT(Heard(), IsEmpty());

    Game().Seconds(1);
    EXPECT_TRUE(Game().FindText("Reward earned!"));
    Game().Tap(VisibleArea().Center());
    EXPECT_THAT(Heard(), ElementsAre("paid 3", "dismissed", "loaded"));
    EXPECT_NE(m_recorder.thread, std::this_thread::get_id());
    EXPECT_TRUE(Plugin().isAvailable(placements::kReward));
}

TEST_F(StandIn, AVideoClosedEarlyPaysNothing) {
    Show(placements::kReward);
    Game().Seconds(4.5f);
    Game().TapPicture("XButtonNormal.png");
    // Brings the time to 6.5 seconds, past the five at which a reward still running would have
    // been paid.
    Game().Seconds(2);
    EXPECT_THAT(Heard(), ElementsAre("dismissed", "loaded"));
}

TEST_F(StandIn, AFullScreenAdKeepsTimeAndInputFromTheGameUpToTheStrokeThatClosesIt) {
    Show(placements::kReward);
    Probe* probe = Stage().GetRunningScene()->AddChild(std::make_shared<Probe>());
    probe->Schedule(&Probe::Tick);
    Game().Tap(VisibleArea().Center());
    Game().Stroke(Key::Left);
    // Ticks stop while the ad is still up, since the frames after it closes would rightly count.
    // From here on only touches and keys can raise the number.
    probe->Unschedule(&Probe::Tick);
    Game().Stroke(Key::Back);
    EXPECT_FALSE(StandInAds::IsShowing(placements::kReward));

    Plugin().show(placements::kInterstitial);
    // The press closes the ad, and neither it nor the release that follows may reach the game.
    Game().Stroke(Key::Enter);
    Plugin().show(placements::kInterstitial);
    Game().Tap(VisibleArea().Center());
    EXPECT_FALSE(StandInAds::IsShowing(placements::kInterstitial));
    EXPECT_EQ(probe->signsOfLife, 0);

    Game().Stroke(Key::Left);
    // Shows that the probe was listening all along, so the zero above was the work of the ads.
    EXPECT_EQ(probe->signsOfLife, 2);
}

TEST_F(StandIn, NothingLoadsInTheComputerVariant) {
    StartWithAds({.window = {1280, 720}, .build = {.computer = true}});
    Plugin().show(placements::kReward);
    EXPECT_THAT(Game().NodesOnScreen(), IsEmpty());
}

TEST_F(StandIn, ARunMayEndWithAnAdOnScreenAndCallbacksOnTheirWay) {
    StartWithAds();
    Plugin().show(placements::kReward);
    // Puts many callbacks in the queue, and the restart follows without waiting for them.
    for (int i = 0; i < 200; ++i) {
        Plugin().cache(placements::kBanner);
    }
    Game().Restart();
    Game().Frames();
    EXPECT_THAT(Game().NodesOnScreen(), IsEmpty());
}

}  // namespace
}  // namespace crumb
