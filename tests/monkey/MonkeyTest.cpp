#include "monkey/Monkey.h"

#include "support/GameTest.h"

namespace crumb::monkey {
namespace {

class MonkeyRun : public GameTest {
protected:
    void Play(unsigned seed, long frames) {
        Monkey monkey(seed, TemporaryPath("store" + std::to_string(seed)), m_tally);
        EXPECT_NO_THROW(monkey.Play(frames)) << "seed " << seed << "\n" << monkey.Describe();
    }

    Tally m_tally;
};

class MonkeySeed : public MonkeyRun, public testing::WithParamInterface<unsigned> {};

TEST_P(MonkeySeed, BreaksNothing) {
    Play(GetParam(), /*frames=*/10'000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeed, testing::Range(1U, 7U));
// Seeds that once found something. On the computer: a controller's back button that skipped level 1's lesson left the
// pair showing while the board first settled. On the phone (80521): an enter key let go behind the buying lesson's
// store went on with the lesson, and the pair was playable behind the store. With 2034 the second player's board won
// while the monkey dropped the first player's pair, which then never landed.
INSTANTIATE_TEST_SUITE_P(Findings, MonkeySeed, testing::Values(2034U, 10170U, 10527U, 10731U, 20631U, 80521U));

using LongMonkey = MonkeyRun;

TEST_F(LongMonkey, GetsEverywhereAndBreaksNothing) {
    for (unsigned seed = 100; seed < 160; ++seed) {
        Play(seed, /*frames=*/10'000);
    }
    for (const char* sight : {"on menu",
                              "on menu, prompt",
                              "on map",
                              "on map, prompt",
                              "on map, store",
                              "on level",
                              "on level, instruction",
                              "on level, prompt",
                              "on level, store",
                              "on level, panel",
                              "on arcade",
                              "on arcade, panel",
                              "on pause",
                              "on settings",
                              "on unlocks",
                              "on records",
                              "on interstitial",
                              "on video",
                              "wins",
                              "losses",
                              "revives",
                              "purchases",
                              "helpers used",
                              "games for two",
                              "restarts"}) {
        EXPECT_GT(m_tally[sight], 0) << sight;
    }
}

}  // namespace
}  // namespace crumb::monkey
