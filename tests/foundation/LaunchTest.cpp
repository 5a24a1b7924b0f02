/*
 * Launches the game in windows of many shapes and checks what is derived from the window: aspect
 * class, picture set, content scale and the part of the design that shows. Start makes a new
 * launch with the given options, and the checks after it read the engine's view, ZoUtils or the
 * headless host. Options a launch needs go into Start, while host values that are read later may
 * be set after it.
 */
#include "foundation/Events.h"
#include "foundation/ZoUtils.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using enum AssetsSizeLoaded;

using Launch = GameTest;

TEST_F(Launch, FitsTheDesignAndThePicturesToTheWindow) {
    struct Case {
        Vec2 window;
        bool computer;
        // Class 4 also takes ratios from both far ends: 600 / 800 = 0.75 and 1800 / 700 = 2.57
        // both land there.
        AspectClass aspect;
        AssetsSizeLoaded assets;
        float contentScale;
        // In design points. An upright window keeps the height and cuts the width: 600 x 800 shows
        // 600 * 600 / 800 = 450 across. The cut stops at 72% of the scale's divisor, so 700 x 1800
        // shows 0.72 * 465 = 334.8 and 1080 x 2520 shows 0.72 * 350 = 252. The computer build
        // shows 1138 x 640 even in an upright window.
        Vec2 visible;
    };
    const Case cases[] = {
        {{600, 800}, false, 0, Small, 800 / 465.f, {450, 600}},
        {{800, 1200}, false, 1, Small, 800 / 465.f, {400, 600}},
        {{1200, 1920}, false, 2, Med, 1200 / 465.f, {375, 600}},
        {{1440, 2400}, false, 3, Large, 1600 / 465.f, {360, 600}},
        {{1080, 1920}, false, 4, Med, 1200 / 465.f, {360, 640}},
        {{1000, 1900}, false, 4, Med, 1200 / 465.f, {336.8, 640}},
        {{400, 800}, false, 5, ExtraLarge, 1920 / 350.f, {280, 560}},
        {{1080, 2340}, false, 7, ExtraLarge, 1920 / 350.f, {258.5, 560}},
        {{1440, 3200}, false, 10, ExtraLarge, 1920 / 350.f, {252, 560}},
        {{1080, 2520}, false, 12, ExtraLarge, 1920 / 350.f, {252, 560}},
        {{700, 1800}, false, 4, Small, 800 / 465.f, {334.8, 640}},
        // Wider than the design: all of it shows, with bars at the sides.
        {{1000, 1200}, false, 1, Med, 1200 / 465.f, {465, 600}},
        {{800, 600}, false, 4, Small, 800 / 465.f, {465, 640}},
        // Each picks the pictures of the upright window of its height, in which the design is drawn as large.
        {{1280, 720}, false, 4, Small, 800 / 465.f, {465, 640}},
        {{405, 720}, false, 4, Small, 800 / 465.f, {360, 640}},
        {{1920, 1080}, false, 4, Small, 800 / 465.f, {465, 640}},
        {{608, 1080}, false, 4, Small, 800 / 465.f, {360.3, 640}},
        {{2560, 1440}, false, 4, Med, 1200 / 465.f, {465, 640}},
        {{810, 1440}, false, 4, Med, 1200 / 465.f, {360, 640}},
        {{3840, 2160}, false, 4, Large, 1600 / 465.f, {465, 640}},
        {{1215, 2160}, false, 4, Large, 1600 / 465.f, {360, 640}},
        {{1280, 720}, true, 4, Small, 800 / 465.f, {1138, 640}},
        {{3840, 2160}, true, 4, Large, 1600 / 465.f, {1138, 640}},
        {{1080, 2340}, true, 4, Small, 800 / 465.f, {1138, 640}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.window.x << " x " << expected.window.y);
        Start({.window = expected.window, .build = {.computer = expected.computer}});
        const View& view = Engine::Get().GetView();
        EXPECT_EQ(ZoUtils::GetAspectRatio(), expected.aspect);
        EXPECT_EQ(ZoUtils::GetAssetsSizeLoaded(), expected.assets);
        EXPECT_FLOAT_EQ(view.GetContentScale(), expected.contentScale);
        // The slack covers the rounding in the table, such as 336.8 for 640 * 1000 / 1900 =
        // 336.84.
        EXPECT_LT(glm::distance(VisibleArea().size, expected.visible), 0.1);
        // What is cut off, or added as bars, must be equal on opposite sides.
        EXPECT_LT(glm::distance(VisibleArea().Center(), view.GetDesignSize() / 2.0f), 0.001);
    }
}

TEST_F(Launch, TheBoundsOfAnAspectClassAreStrict) {
    // 4:3 itself is class 0 and 3:2 itself class 1, as the table above shows, so these values lie
    // just past a bound.
    EXPECT_EQ(ClassifyAspect(1.334f), 1);
    EXPECT_EQ(ClassifyAspect(1.5011f), 4);
    EXPECT_EQ(ClassifyAspect(0.5625f), 4);
}

TEST_F(Launch, LogsTheScreenAndAnnouncesAReturnToTheForeground) {
    Start();
    EXPECT_THAT(Game().GetHost().device.log,
                ElementsAre("Screen size: 540.000000 960.000000", "Aspect Ratio: 1.777778", "Enum Aspect Ratio: 4"));
    Game().Minimise(10);
    EXPECT_EQ(Game().Count(events::kAppForegrounded), 1);
}

TEST_F(Launch, ATabletIsKnownByItsDiagonalWhichIsAskedForOnce) {
    Start({.window = {1080, 1920}});
    EXPECT_FALSE(ZoUtils::IsTablet());

    // The density can be set after the launch because it is first asked for by IsTablet. The
    // diagonal is about 3019 pixels, which at 300 per inch makes 10 inches.
    Start({.window = {1600, 2560}}).GetHost().java.pixelsPerInch = 300;
    EXPECT_TRUE(ZoUtils::IsTablet());
    EXPECT_TRUE(ZoUtils::IsTablet());
    // Two questions leave one call, so the answer is kept, yet the false of the launch before must
    // not carry over.
    EXPECT_THAT(Game().GetHost().java.calls, ElementsAre("getPPI"));
}

}  // namespace
}  // namespace crumb
