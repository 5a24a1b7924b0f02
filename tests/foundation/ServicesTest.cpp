/*
 * Checks the music, the sound effects and the game services against a headless host that records
 * what reaches it. The audio side holds the current music and the effects played, and the Java
 * side holds a list of calls as text. Both belong to the launched game, so they are taken from
 * what Start returns.
 */
#include "foundation/AudioManager.h"
#include "foundation/GameSharing.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;

using Services = GameTest;

TEST_F(Services, ThePlaylistHoldsEachSongOnceInAnOrderThatVaries) {
    std::set<std::vector<std::string>> orders;
    // The clock is the one option that differs between these launches, so a second order among the
    // ten must come from it.
    for (int clock = 1; clock <= 10; ++clock) {
        const HeadlessAudio& audio = Start({.clock = clock}).GetHost().audio;
        std::vector<std::string> order;
        for (int song = 0; song < 3; ++song) {
            AudioManager::GetInstance()->PlayNextSong();
            order.push_back(audio.music.file);
        }
        EXPECT_THAT(order, testing::UnorderedElementsAre("song0.ogg", "song1.ogg", "song2.ogg"));
        // Replaying must not move on in the playlist, so the last song heard is still the current
        // one.
        AudioManager::GetInstance()->PlaySameSong();
        EXPECT_EQ(audio.music.file, order.back());
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1);
}

TEST_F(Services, AVolumeChangeReachesTheMusicAtOnceAndLaterEffects) {
    const HeadlessAudio& audio = Start().GetHost().audio;
    AudioManager& manager = *AudioManager::GetInstance();
    // Music comes first and effects second, in percent: 25 becomes 0.25. The value is set before a
    // song plays and must hold for the next one.
    manager.SetVolume(25, 100);
    manager.PlayThisSong("Intro_Music", /*loop=*/false);
    EXPECT_EQ(audio.music.file, "Intro_Music.ogg");
    EXPECT_EQ(audio.music.volume, 0.25f);

    // No new song is started here, so the change has to reach the one already playing.
    manager.SetVolume(0, 50);
    manager.PlaySoundEffect("fire.mp3");
    EXPECT_EQ(audio.music.volume, 0);
    EXPECT_EQ(audio.played.back().volume, 0.5f);
}

TEST_F(Services, OnlyWhatIsInRangeReachesTheGameServicesAndOnlyWhenSignedIn) {
    HeadlessJavaSide& java = Start().GetHost().java;
    // The signed-in pass runs first and accounts for the whole list expected below; the second
    // pass must add nothing to it.
    for (const bool signedIn : {true, false}) {
        java.signedIn = signedIn;
        // Index -1 shows the list of all boards but takes no score, 60 is the last board, and -2
        // and 61 are dropped.
        for (const int index : {-2, -1, 60, 61}) {
            GameSharing::SubmitScore(900, index);
            GameSharing::ShowLeaderboards(index);
        }
        for (const int index : {-1, 10, 11}) {
            GameSharing::UnlockAchivement(index);
        }
        GameSharing::ShowAchievementsUI();
    }
    const std::string board = GameSharing::LeaderboardId(60);
    EXPECT_THAT(java.calls, ElementsAre("showLeaderboards", "submitScore " + board + " 900", "showLeaderboard " + board,
                                        "unlockAchievement " + GameSharing::AchievementId(10), "showAchievements"));
}

}  // namespace
}  // namespace crumb
