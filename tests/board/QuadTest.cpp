/*
 * Tests single cells and the pictures, labels and chickens that belong to them. Most tests put a
 * block in cell (1, 1), act on it directly and then run the game for a set number of frames or
 * seconds, so the timings here are part of what is checked. Board text shows a cell's state, and
 * the sprites and labels show what the player sees of it.
 */
#include "board/FlyingChicken.h"
#include "support/BoardTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using Cells = BoardTest;

TEST_F(Cells, PicturesFollowKindColourAndFoodStyle) {
    Prepare({"XRNs$bI#U0>"}, {.paint = "GYBP"});
    const auto pictures = [] {
        std::vector<std::string> names;
        // Starts past the wall in column 0, so the ten names line up with the characters from R to
        // '>'.
        for (int column = 1; column < kColumnCount; ++column) {
            names.push_back(Cell(1, column).GetSprite()->GetPictureName());
        }
        return names;
    };
    EXPECT_THAT(pictures(),
                ElementsAre("square_redNew.png", "square_black.png", "square_p1_greenNew.png",
                            "square_p3_yellowNew.png", "square_bubble_blue.png", "square_purpleNew.png",
                            "CrateSprite.png", "square_gate.png", "square_none.png", "FoodCreatorSprite.png"));
    // Ice keeps the picture of the block inside it and lies on top as a second sprite.
    EXPECT_EQ(Cell(1, 6).GetExtraSprite()->GetPictureName(), "square_ice.png");

    Model().ChangeQuadsSpriteId(FoodStyleNeon);
    EXPECT_THAT(pictures(), testing::IsSupersetOf({"square_redNeon.png", "square_p1_greenNeon.png",
                                                   "square_bubbleNeon_blue.png", "square_purpleNeon.png"}));
    // This value steps to the following style instead of naming one, and after Neon it returns to
    // the default.
    Model().ChangeQuadsSpriteId(GameModel::kNextFoodStyle);
    EXPECT_EQ(Model().GetQuadsSpriteId(), FoodStyleDefault);
}

TEST_F(Cells, TheBoardIsCentredOnEveryScreen) {
    for (const Vec2 window : {Vec2{480, 800}, Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1536, 2048}}) {
        StartBoard({.window = window});
        // Column 5 is the middle of columns 0 to 10, so its sprite marks the centre of the board.
        EXPECT_NEAR(Cell(4, 5).GetSprite()->X(), VisibleArea().Center().x, 1) << window.x << " x " << window.y;
    }
}

TEST_F(Cells, IceTakesTwoHits) {
    Prepare({"XIEEEEEEEEX"}, {.paint = "R"});
    // The first hit takes only the ice and leaves the red block, which the second removes.
    Cell(1, 1).DestroyQuad();
    EXPECT_EQ(Row(1), "XREEEEEEEEX");
    EXPECT_EQ(Game().FindPicture("square_ice.png"), nullptr);
    EXPECT_EQ(TimesPlayed("iceBreak.mp3"), 1);
    Cell(1, 1).DestroyQuad();
    EXPECT_EQ(Row(1), "XEEEEEEEEEX");
}

TEST_F(Cells, ABounceSqueezesThenSquashesAndEndsAtFullSize) {
    Load({"XREEEEEEEEX"});
    const Sprite& sprite = *Cell(1, 1).GetSprite();
    Cell(1, 1).RunBounceAnimation();
    EXPECT_FLOAT_EQ(sprite.GetScaleX(), 0.9f);
    EXPECT_EQ(sprite.GetScaleY(), 1);
    EXPECT_TRUE(Game().RunUntil([&] { return sprite.GetScaleY() < 0.75f; }, 0.2f));
    Game().Frames(10);
    EXPECT_EQ(Vec2(sprite.GetScaleX(), sprite.GetScaleY()), Vec2(1, 1));
}

TEST_F(Cells, AScoreRisesUnseenThenShowsAndFades) {
    Load({"XREEEEEEEEX"});
    Cell(1, 1).ShowScoreLabel(150);
    // The frames add up: hidden through the 18th, shown on the 19th, at opacity 240 on the 39th
    // and gone by the 56th.
    Game().Frames(18);
    EXPECT_EQ(Game().FindText("150"), nullptr);
    Game().Frames(1);
    const Label* label = Game().FindText("150");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTextColor(), colors::kRed);
    Game().Frames(20);
    EXPECT_EQ(label->GetOpacity(), 240);
    Game().Frames(17);
    EXPECT_FALSE(label->IsVisible());
}

TEST_F(Cells, AnEmptiedGateClosesUnlessItIsRefilledOrANewLevelStarts) {
    // Filling a gate and emptying it again starts its closing, which happens a moment later.
    const auto passThrough = [] {
        Cell(1, 1).SetBlock(ColorRed, QuadTypeNormal);
        Cell(1, 1).SetQuadColor(ColorEmpty);
    };
    Load({"XUEEEEEEEEX"});
    passThrough();
    // Reloads while the gate is about to close. The half second after it is long enough for a
    // leftover closing to turn the new gate into a wall.
    Load({"XUEEEEEEEEX"});
    Game().Seconds(0.5f);
    EXPECT_EQ(Row(1), "XUEEEEEEEEX");

    passThrough();
    Game().Seconds(0.1f);
    // The refill comes before the closing is due, so the block must still be there half a second
    // later.
    Cell(1, 1).SetQuadColor(ColorGreen);
    Game().Seconds(0.5f);
    EXPECT_EQ(Row(1), "XGEEEEEEEEX");

    Cell(1, 1).SetQuadColor(ColorEmpty);
    Game().Seconds(0.2f);
    EXPECT_EQ(Row(1), "XXEEEEEEEEX");
}

TEST_F(Cells, ChickensFlyOffHideAndAreUsedAgain) {
    // Chickens are children of the screen and stay there when hidden, so this finds used ones as
    // well as flying ones. The screen owns them, and the pointers are only borrowed.
    const auto chickens = [this] {
        std::vector<FlyingChicken*> found;
        for (const Ref<Node>& child : Screen().GetChildren()) {
            if (auto* chicken = dynamic_cast<FlyingChicken*>(child.get())) {
                found.push_back(chicken);
            }
        }
        return found;
    };
    Load({"XFEEEEEEEFX"});
    ASSERT_EQ(chickens().size(), 2);
    const FlyingChicken& first = *chickens()[0];
    EXPECT_EQ(first.GetPosition(), Cell(1, 1).GetSprite()->GetPosition());
    const float x = first.GetSprite()->X();
    Game().Frames(10);
    // That is 1.5 units a frame, in the direction the sprite faces.
    EXPECT_EQ(first.GetSprite()->X() - x, first.GetSprite()->IsFlippedX() ? 15 : -15);
    Game().Seconds(8.5f);
    EXPECT_TRUE(first.IsVisible());
    Game().Seconds(0.2f);
    EXPECT_FALSE(first.IsVisible());

    Load({"XEEEEFEEEEX"});
    // The third friendly takes over a hidden chicken, so no new one is added and the first is
    // visible again.
    EXPECT_EQ(chickens().size(), 2);
    EXPECT_TRUE(first.IsVisible());
    SendEvent(events::kDestroyFlyingChickens);
    EXPECT_FALSE(first.IsVisible());
}

}  // namespace
}  // namespace crumb
