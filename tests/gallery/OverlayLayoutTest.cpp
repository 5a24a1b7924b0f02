#include <gmock/gmock.h>

#include <sstream>

#include "engine/widgets/Slider.h"
#include "foundation/StoreKeys.h"
#include "overlays/SettingsScreenViewController.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace crumb {
namespace {

/// Phones from 16:9 to 19.5:9 and tablets from 4:3 to 3:2, with small, medium and extra large pictures.
constexpr Vec2 kWindows[] = {{1080, 2340}, {700, 1000}, {480, 854},   {600, 800},
                             {768, 1024},  {834, 1194}, {1000, 1500}, {540, 960}};

std::string Describe(Vec2 window) {
    std::ostringstream text;
    text << window.x << " x " << window.y;
    return text.str();
}

std::string Describe(const Rect& box) {
    std::ostringstream text;
    text << "(" << box.Left() << ".." << box.Right() << ", " << box.Bottom() << ".." << box.Top() << ")";
    return text.str();
}

bool HoldsAcross(const Rect& room, const Rect& box) {
    return box.Left() >= room.Left() && box.Right() <= room.Right();
}

using LongOverlayLayout = GameTest;

TEST_F(LongOverlayLayout, EachVolumesKnobStaysOnItsTrackAtBothEndsInEveryShape) {
    struct Volumes {
        int music;
        int sound;
    };
    for (const Vec2 window : kWindows) {
        for (const Volumes volumes : {Volumes{0, 100}, Volumes{100, 0}}) {
            HarnessOptions options = OnPhone(SavedGame{.more = [volumes](SettingsStore& store) {
                store.SetInt(keys::kMusicVolume, volumes.music);
                store.SetInt(keys::kSoundVolume, volumes.sound);
            }});
            options.window = window;
            Start(options);
            Player(Game()).GoToMenu();
            Game().TapPicture("Settings.png");
            ASSERT_TRUE(SettingsScreenViewController::IsRunningScene());

            const std::vector<Slider*> sliders = Game().AllOnScreen<Slider>();
            ASSERT_EQ(sliders.size(), 2u);
            const std::pair<const Slider*, const char*> knobs[] = {{sliders[0], "BurgerSprite.png"},
                                                                   {sliders[1], "HotdogSprite.png"}};
            for (const auto& [slider, knob] : knobs) {
                const Rect track = slider->GetScreenBox();
                const Rect box = Game().FindPicture(knob)->GetScreenBox();
                EXPECT_TRUE(HoldsAcross(track, box))
                    << knob << " at " << slider->GetValue() << "% " << Describe(box) << " leaves its track "
                    << Describe(track) << " at " << Describe(window);
            }
        }
    }
}

}  // namespace
}  // namespace crumb
