/*
 * Plays real asset files through MixerAudio and asks SDL_mixer itself what is playing, paused or
 * how loud. Tests call Open first, since the helpers that play sounds use the object it makes.
 * Errors collect in the headless device, where a test can count them.
 */
#include "host/desktop/MixerAudio.h"

#include <gmock/gmock.h>

#include "support/Harness.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kAllChannels = -1;

std::string Asset(const std::string& name) {
    return BuiltAssetFolder() + "/Res_Small/" + name;
}

class Mixer : public testing::Test {
protected:
    // The driver has to be chosen before MixerAudio is built, because SDL reads the hint when it
    // opens the sound device.
    MixerAudio& Open(const char* driver = "dummy") {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return m_audio.emplace(m_device);
    }
    // Looped, so that neither ends however slowly the test runs.
    int PlayMusic() { return m_audio->Play(Asset("song0.ogg"), /*loop=*/true, 0.25f); }
    int PlayEffect() { return m_audio->Play(Asset("food.mp3"), /*loop=*/true, 1); }

    // Declared before the audio that is built on it, and so destroyed after it.
    HeadlessDevice m_device;
    std::optional<MixerAudio> m_audio;
};

TEST_F(Mixer, EffectsOverlapBesideTheMusicAndEachIdMeansOneSound) {
    MixerAudio& audio = Open();
    const int oldMusic = PlayMusic();
    const int music = PlayMusic();
    const int effect = PlayEffect();
    PlayEffect();
    EXPECT_EQ(Mix_Playing(kAllChannels), 2);

    // The second song has replaced the first, whose id is now stale: muting and stopping it must
    // not touch the new song. The volume stays at half of 128, which is 64.
    audio.SetVolume(music, 0.5f);
    audio.SetVolume(oldMusic, 0);
    audio.Stop(oldMusic);
    audio.Stop(Audio::kNoSound);
    audio.Stop(effect);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);

    audio.StopAll();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);
    EXPECT_THAT(m_device.errors, testing::IsEmpty());
}

TEST_F(Mixer, TheBackgroundPausesEverythingAndLeavesTheGamesOwnPauseAlone) {
    MixerAudio& audio = Open();
    PlayMusic();
    PlayEffect();
    audio.PauseAll();
    // Started after the pause, this effect plays on, so one channel of two is paused. Suspending
    // makes it two, and coming back must return to one, not none.
    PlayEffect();
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);

    audio.SetSuspended(true);
    EXPECT_EQ(Mix_Paused(kAllChannels), 2);
    audio.SetSuspended(false);
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);
    EXPECT_TRUE(Mix_PausedMusic());

    PlayMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    audio.ResumeAll();
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);
}

TEST_F(Mixer, AMissingFileIsReportedOnce) {
    MixerAudio& audio = Open();
    audio.Preload(Asset("absent.mp3"));
    audio.PreloadNext();
    EXPECT_THAT(m_device.errors, ElementsAre(HasSubstr("absent.mp3")));
    // The failed preload has already reported the mp3, so playing it adds nothing; the ogg is
    // reported on its first try only.
    for (const char* file : {"absent.mp3", "absent.ogg", "absent.ogg"}) {
        EXPECT_EQ(audio.Play(Asset(file), /*loop=*/false, 1), Audio::kNoSound);
    }
    EXPECT_THAT(m_device.errors, ElementsAre(HasSubstr("absent.mp3"), HasSubstr("absent.ogg")));
}

TEST_F(Mixer, WithoutADeviceEveryCallIsHarmless) {
    MixerAudio& audio = Open("none");
    EXPECT_FALSE(audio.HasSoundDevice());
    audio.Preload(Asset("food.mp3"));
    EXPECT_EQ(PlayMusic(), Audio::kNoSound);
    audio.PauseAll();
    audio.SetSuspended(true);
    audio.StopAll();
    EXPECT_THAT(m_device.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace crumb
