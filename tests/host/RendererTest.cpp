/*
 * Draws with the real renderer into an offscreen window and judges the result by the pixels read
 * back. SetUp opens a first frame, and Finish closes it, keeps a copy of its pixels and opens the
 * next, so a test can draw at any time. Test pictures are computed pixel by pixel, saved as PNG
 * files and loaded through the renderer like any other asset. Drawing and At count y upwards from
 * the bottom, while the rows of a Bitmap count downwards from the top.
 */
#include <algorithm>
#include <filesystem>

#include "engine/widgets/Painting.h"
#include "engine/widgets/Slider.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"
#include "host/render/GlGraphics.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using namespace colors;
using testing::HasSubstr;

// Serves both as the window size and as the area of a frame, so nothing is scaled and no bars
// appear.
constexpr Rect kCanvas{{0, 0}, {200, 200}};
// The two axes, followed by the offset.
constexpr Transform kIdentity{{1, 0}, {0, 1}, {0, 0}};

// Each of red, green and blue may be off by up to 4, which leaves room for rounding in blending
// and filtering. Alpha is not compared. The plus signs make the channels print as numbers rather
// than as characters.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << "(" << +arg.r << ", " << +arg.g << ", " << +arg.b << ")";
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 4;
}

int CountPixels(const Bitmap& frame, Color color) {
    return static_cast<int>(std::ranges::count_if(frame.Pixels(), testing::Matches(IsAbout(color))));
}

/// A point is a pixel on this canvas.
class Renderer : public GameTest {
protected:
    void SetUp() override {
        Start({.window = kCanvas.size, .makeGraphics = GlGraphics::CreateOffscreen});
        Gl().BeginFrame(kCanvas);
    }

    // The cast is to a reference, so it throws if the engine was started with other graphics.
    static GlGraphics& Gl() { return dynamic_cast<GlGraphics&>(Engine::Get().GetHost().graphics); }

    // Here y counts from the top row. The bitmap can be const because that does not extend to the
    // pixels Row gives access to.
    int MakePicture(PixelSize size, const std::function<Color(int x, int y)>& colorAt) {
        const Bitmap bitmap(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                bitmap.Row(y)[x] = colorAt(x, y);
            }
        }
        // A new name for each picture leaves the earlier files alone, which matters because the
        // renderer can still read a file after LoadImage has returned.
        m_lastPath = TemporaryPath(std::to_string(++m_pictures) + ".png");
        EXPECT_TRUE(bitmap.SavePng(m_lastPath));
        return Gl().LoadImage(m_lastPath).value().handle;
    }

    /// Red and green above, blue and transparent below.
    int MakeQuarters(int side) {
        return MakePicture({side, side}, [side](int x, int y) {
            // Integer division gives 0 or 1 for each half. With side 40, the pixel (10, 30) gives
            // 0 + 1 * 2 = 2, which is blue, at the lower left.
            return std::array{kRed, kGreen, kBlue, kClear}.at(x * 2 / side + y * 2 / side * 2);
        });
    }

    // The origin is the lower left corner.
    static Corners Box(Vec2 origin, Vec2 size) { return CornersOf({origin, size}, kIdentity); }
    static TextStyle Style(float size, float outline = 0, bool bold = false) {
        return {Engine::Get().GetAssets().FullPath(ZoUtils::GetFont()), size, outline, bold};
    }

    /// Ends the frame and begins the next.
    const Bitmap& Finish() {
        // The pixels are read between the two frames, when everything drawn has been carried out
        // and nothing new has begun. The reference returned is to m_frame, so the next Finish
        // changes what it shows.
        Gl().EndFrame();
        m_frame = Gl().GetWindow().ReadPixels();
        Gl().BeginFrame(kCanvas);
        return m_frame;
    }
    // Turns y over: on a canvas 200 high, y = 0 is row 199, the lowest.
    Color At(int x, int y) const { return m_frame.At(x, m_frame.GetSize().y - 1 - y); }

    std::string m_lastPath;

private:
    Bitmap m_frame{{1, 1}};
    int m_pictures = 0;
};

TEST_F(Renderer, DrawsPicturesUprightFlippedTintedAndAdditive) {
    const int quarters = MakeQuarters(40);
    Gl().DrawSolid(Box({0, 0}, kCanvas.size), {0, 0, 100});
    Gl().DrawImage({.image = quarters, .corners = Box({0, 0}, {40, 40})});
    // Running u from 1 down to 0 mirrors the picture, so green is now on the left.
    Gl().DrawImage({.image = quarters, .corners = Box({50, 0}, {40, 40}), .topLeftUv{1, 0}, .bottomRightUv{0, 1}});
    // The tint halves red to 128, and half opacity then gives 64 from the picture and 50 from the
    // background's blue of 100.
    Gl().DrawImage({.image = quarters, .corners = Box({100, 0}, {40, 40}), .color = {128, 255, 255, 128}});
    // Adding keeps the background, so red over a blue of 100 becomes (255, 0, 100).
    Gl().DrawImage({.image = quarters, .corners = Box({150, 0}, {40, 40}), .additive = true});
    Finish();

    EXPECT_THAT(At(10, 30), IsAbout(kRed));
    EXPECT_THAT(At(10, 10), IsAbout(kBlue));
    EXPECT_THAT(At(30, 10), IsAbout(Color{0, 0, 100}));
    EXPECT_THAT(At(60, 30), IsAbout(kGreen));
    EXPECT_THAT(At(110, 30), IsAbout(Color{64, 0, 50}));
    EXPECT_THAT(At(160, 30), IsAbout(Color{255, 0, 100}));
}

TEST_F(Renderer, TransparentMarginsAndSheetFramesKeepTheirPlaces) {
    // One red square of 10 by 10, in columns 70 to 79 and rows 20 to 29 from the top; the rest is
    // transparent. Drawn at full size from the origin, it lies at 70 to 79 in both directions.
    const int speck = MakePicture({100, 100}, [](int x, int y) { return x / 10 == 7 && y / 10 == 2 ? kRed : kClear; });
    Gl().DrawImage({.image = speck, .corners = Box({0, 0}, {100, 100})});
    // The upper right quarter, mirrored: column 70 is 30 from the right edge, so the square lands
    // at x from 120 to 129, and at y from 20 to 29.
    Gl().DrawImage({.image = speck, .corners = Box({100, 0}, {50, 50}), .topLeftUv{1, 0}, .bottomRightUv{0.5f, 0.5f}});
    // The upper left quarter holds no red and must add none, so the count stays at two squares of
    // 100 pixels.
    Gl().DrawImage({.image = speck, .corners = Box({0, 100}, {50, 50}), .bottomRightUv{0.5f, 0.5f}});

    EXPECT_EQ(CountPixels(Finish(), kRed), 200);
    for (const auto& [x, y] : {std::pair{70, 70}, {79, 79}, {120, 20}, {129, 29}}) {
        EXPECT_THAT(At(x, y), IsAbout(kRed));
    }
}

TEST_F(Renderer, ScalingLeavesNoFringeNoSeamAndNoShimmer) {
    const int dots = MakePicture({64, 64}, [](int x, int y) { return x / 5 % 2 == y / 7 % 2 ? kWhite : kClear; });
    // White on white must stay white. Any colour that leaks from the transparent pixels, when
    // shrunk or stretched at uneven positions, shows up as a missing pixel.
    Gl().DrawSolid(Box({0, 0}, kCanvas.size), kWhite);
    Gl().DrawImage({.image = dots, .corners = Box({0.3f, 0.3f}, {23, 23})});
    Gl().DrawImage({.image = dots, .corners = Box({40.3f, 0.3f}, {150, 150})});
    EXPECT_EQ(CountPixels(Finish(), kWhite), 200 * 200);

    const int tile = MakePicture({93, 93}, [](int x, int) { return x == 40 ? Color{0, 254, 0} : kGreen; });
    // Six by six tiles of 37.3 reach from -3.1 to 220.7 and so cover the canvas, with nearly all
    // edges between pixels, where a seam would let the background through.
    for (int i = 0; i < 36; ++i) {
        Gl().DrawImage({.image = tile, .corners = Box(Vec2(i % 6, i / 6) * 37.3f - 3.1f, {37.3f, 37.3f})});
    }
    EXPECT_EQ(CountPixels(Finish(), kGreen), 200 * 200);

    const int stripes = MakePicture({256, 256}, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; });
    // Each pixel covers about five stripes and has to be their average. Picking single stripes
    // would give a mix of black and white that flickers when moved.
    Gl().DrawImage({.image = stripes, .corners = Box({0, 0}, {50, 50})});
    EXPECT_EQ(CountPixels(Finish(), Color{128, 128, 128}), 50 * 50);
}

TEST_F(Renderer, SmallThingsShareOneCallAndABackdropSparesWhatItCovers) {
    const std::array cells{MakeQuarters(16), MakeQuarters(20), MakeQuarters(24)};
    const int backdrop = MakePicture({1001, 1001}, [](int x, int) { return x < 500 ? kYellow : kGreen; });
    Gl().DrawSolid(Box({0, 0}, {10, 10}), kRed);
    Gl().DrawImage({.image = backdrop, .corners = Box({-100, -100}, {400, 400})});
    for (int i = 0; i < 60; ++i) {
        // Pictures of three sizes, and additive ones between ordinary ones, must not break up the
        // shared call.
        Gl().DrawImage({.image = cells.at(i % 3), .corners = Box({i, 50}, {16, 16}), .additive = i % 2 == 0});
        Gl().DrawLine(std::to_string(i), Style(12, 1), kIdentity, kWhite, kBlack);
        Gl().DrawSolid(Box({i, 100}, {5, 5}), kBlue);
    }
    Finish();
    // The backdrop takes one call and the 180 small things after it take the other, so the red
    // square beneath the backdrop adds none. The number is that of the finished frame, although
    // the next has already begun.
    EXPECT_EQ(Gl().GetDrawCalls(), 2);
    EXPECT_THAT(At(20, 180), IsAbout(kYellow));
}

TEST_F(Renderer, TextFillsItsMeasuredBoxAndIsSharpAtAnyScale) {
    const auto draw = [&](float size, float scale, float outline, bool bold) -> const Bitmap& {
        // The size and the scale are given apart, so the same height on screen can be reached as
        // 100 times 1 or as 10 times 10.
        Gl().DrawLine("HH", Style(size, outline, bold), {{scale, 0}, {0, scale}, {20, 40}}, kWhite, kRed);
        return Finish();
    };
    const int plain = CountPixels(draw(100, 1, 0, /*bold=*/false), kWhite);
    ASSERT_GT(plain, 2000);
    // Letters drawn small and then enlarged would have soft edges, and fewer pixels close enough
    // to white to count.
    EXPECT_NEAR(CountPixels(draw(10, 10, 0, /*bold=*/false), kWhite), plain, plain * 0.02);
    EXPECT_GT(CountPixels(draw(100, 1, 0, /*bold=*/true), kWhite), plain * 105 / 100);

    // An outline this wide reaches the next letter, and must not cover it.
    const Bitmap& outlined = draw(100, 1, 20, /*bold=*/false);
    EXPECT_NEAR(CountPixels(outlined, kWhite), plain, plain * 0.02);
    for (Color& pixel : outlined.Pixels()) {
        // White letters and red outline both have full red, and the background has none, so
        // copying red into alpha marks the text with its outline as ink.
        pixel.a = pixel.r;
    }
    const PixelRect ink = outlined.FindInk();
    const Vec2 centre = Vec2(ink.origin) + Vec2(ink.size) / 2.0f;
    EXPECT_NEAR(centre.x, 20 + Gl().MeasureLine("HH", Style(100)).value() / 2, 2);
    // Ink is measured from the top, but 100 is the middle of the canvas and the same from either
    // side.
    EXPECT_NEAR(centre.y, 100, 1.5);
}

TEST_F(Renderer, AShaderRepeatsItsPictureAndTakesItsUniforms) {
    const Assets& assets = Engine::Get().GetAssets();
    const std::string vertex = assets.ReadText("repeatBG.vert");
    EXPECT_FALSE(Gl().LoadShader(vertex, "void main() { nonsense; }"));
    const int program = Gl().LoadShader(vertex, assets.ReadText("repeatBG.frag")).value();
    // Both states are passed by address and drawing may be put off, so they have to live until
    // after Finish.
    const ShaderState brightened{program, {{"u_BrightnessMod", {0.5f}}, {"u_absent", {1, 2}}}};
    const ShaderState untouched{program, {}};

    const int quarters = MakeQuarters(32);
    for (const auto& [y, shader] : {std::pair{0, &brightened}, {64, &untouched}, {128, &untouched}}) {
        // With u running to 3 the picture repeats three times in 96 pixels. The point x = 72 is 8
        // into the third copy, in its red quarter.
        Gl().DrawImage({.image = quarters, .corners = Box({0, y}, {96, 32}), .bottomRightUv{3, 1}, .shader = shader});
    }
    Finish();
    EXPECT_THAT(At(72, 24), IsAbout(Color{255, 128, 128}));
    EXPECT_THAT(At(72, 88), IsAbout(kRed));
    // Three pictures but two calls: the two that share a state also share a call.
    EXPECT_EQ(Gl().GetDrawCalls(), 2);
}

TEST_F(Renderer, AnAreaOfAnotherShapeGetsBars) {
    // Starts the frame anew with an area half as wide as it is high. In the square window it is
    // shown at twice its size, 100 by 200 pixels, with a bar of 50 on either side.
    Gl().BeginFrame({{10, 20}, {50, 100}});
    Gl().DrawSolid(Box({-500, -500}, {1000, 1000}), kWhite);
    // Window positions are fractions counted from the top left. A quarter across is pixel 50, the
    // left edge of the area, and the top is y = 20 + 100.
    EXPECT_EQ(Gl().ToDesignPoint({0.25f, 0}), Vec2(10, 120));
    EXPECT_EQ(Gl().ToDesignPoint({0.75f, 1}), Vec2(60, 20));
    EXPECT_EQ(CountPixels(Finish(), kWhite), 100 * 200);
    EXPECT_THAT(At(49, 100), IsAbout(kBlack));
    EXPECT_THAT(At(50, 100), IsAbout(kWhite));
}

TEST_F(Renderer, ATruncatedPictureIsReportedAndShowsAsAPlaceholder) {
    EXPECT_FALSE(Gl().LoadImage(TemporaryPath("absent.png")));
    const int picture = MakeQuarters(64);
    // Loading has already succeeded, so the damage comes to light only when the picture is drawn.
    std::filesystem::resize_file(m_lastPath, 40);
    Gl().DrawImage({.image = picture, .corners = Box({0, 0}, {20, 20})});
    EXPECT_EQ(CountPixels(Finish(), kPlaceholderColor), 20 * 20);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(m_lastPath)));
}

using LongRenderer = Renderer;

TEST_F(LongRenderer, StillDrawsAfterItsPagesHaveFilledUp) {
    const int quarters = MakeQuarters(40);
    for (char letter = '!'; letter <= '~'; ++letter) {
        Gl().DrawImage({.image = quarters, .corners = Box({0, 0}, {40, 40})});
        // Huge letters with wide outlines take up a lot of page space. They are placed at x = 500,
        // outside the canvas, so they cannot disturb the count at the end.
        Gl().DrawLine({letter}, Style(400, 150), {{1, 0}, {0, 1}, {500, 0}}, kWhite, kRed);
        Gl().BeginFrame(kCanvas);
    }
    Gl().DrawImage({.image = quarters, .corners = Box({0, 0}, {40, 40})});
    // The green quarter of a picture of 40 by 40, which must still be intact after 94 different
    // letters.
    EXPECT_EQ(CountPixels(Finish(), kGreen), 20 * 20);
}

TEST_F(Renderer, EveryKindOfWidgetShowsAndAnswersWithAnotherLook) {
    Node& scene = *Stage().GetRunningScene();
    const Vec2 centre = VisibleArea().Center();
    Bitmap shown({1, 1});
    // Draws the scene and compares it with the picture from the last call, which it replaces. Each
    // expectation below therefore covers just what was done since the one before.
    const auto pictureChanges = [&] {
        Engine::Get().Draw();
        const Bitmap before = std::exchange(shown, Gl().GetWindow().ReadPixels());
        return !std::ranges::equal(before.Pixels(), shown.Pixels());
    };
    // The first call only replaces the bitmap of one pixel. The second proves that an unchanged
    // scene gives the same picture, without which the later changes would mean nothing.
    pictureChanges();
    EXPECT_FALSE(pictureChanges());

    Sprite* jelly = ZoUtils::CreateSpriteWithShader("bgJellyTile.png", "goo", kWhite, centre, {600, 600}, &scene, 0);
    EXPECT_TRUE(pictureChanges());
    jelly->SetUniform("u_timePassed", {0.3f, 0.3f});
    EXPECT_TRUE(pictureChanges());

    scene.AddChild(MakeLabel("Crumbs", 60, 3))->SetPosition(centre + Vec2(0, 150));
    EXPECT_TRUE(pictureChanges());

    AddImageButton(scene, "GreenButton.png", "GreenButtonPressed.png", [](MenuItem*) {}).button->SetPosition(centre);
    EXPECT_TRUE(pictureChanges());
    // The finger stays down, so the button is seen in its pressed look.
    Game().TouchDown(centre);
    EXPECT_TRUE(pictureChanges());

    Slider* slider = scene.AddChild(Slider::create("Slider_Back.png", "Slider_PressBar.png", "GoldCoin.png"));
    slider->SetPosition(centre - Vec2(0, 150));
    EXPECT_TRUE(pictureChanges());
    slider->SetValue(60);
    EXPECT_TRUE(pictureChanges());

    AddParticles(scene, "particles_fireWorks.plist", "star.png", centre, 1);
    // Particles need some time to come out before there is anything to see.
    Game().Seconds(0.3f);
    EXPECT_TRUE(pictureChanges());
    Screenshot("widgets");
}

}  // namespace
}  // namespace crumb
