#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>

#include "board/Objectives.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "gallery/Boxes.h"
#include "gallery/Tour.h"
#include "game_screen/GameViewController.h"
#include "play/TutorialManager.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::IsEmpty;

/// The height limit's picture draws its line along the top, in this share of its height.
constexpr float kLineShare = 0.14f;

struct Hand {
    Vec2 tip;
    /// The way the finger points, a unit vector.
    Vec2 pointing;
    /// From the screen to the picture's content.
    Transform fromScreen;
    Vec2 size;
    /// From the tip to the bottom, on the screen.
    float length;
};

Transform Inverse(const Transform& transform) {
    const Vec2 x = transform[0];
    const Vec2 y = transform[1];
    const float determinant = x.x * y.y - y.x * x.y;
    const Transform linear{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, Vec2{}};
    Transform inverse = linear;
    inverse[2] = -Apply(linear, transform[2]);
    return inverse;
}

std::optional<Hand> FindHand(const Harness& game) {
    const Node* hand = game.FindPicture("HandPointing.png");
    if (!hand) {
        return std::nullopt;
    }
    Transform toScreen = hand->GetSceneTransform();
    toScreen[2] += hand->GetScene()->GetScreenOffset();
    const Vec2 tip = Apply(toScreen, TutorialManager::kFingertip * hand->GetContentSize());
    const Vec2 bottom = Apply(toScreen, Vec2(TutorialManager::kFingertip.x, 0) * hand->GetContentSize());
    return Hand{tip, glm::normalize(tip - bottom), Inverse(toScreen), hand->GetContentSize(),
                glm::length(tip - bottom)};
}

/// What the step's hand is there to show, as the player sees it laid out.
std::optional<Rect> FindTarget(TutorialState step, const Harness& game) {
    if (step == LineWarning) {
        // The line along the top of its picture, above its glow.
        const Rect marker = game.FindPicture("maxHeightGamePlay.png")->GetScreenBox();
        const float line = marker.size.y * kLineShare;
        return Rect{{marker.Left(), marker.Top() - line}, {marker.size.x, line}};
    }
    if (step == ObjectiveComment) {
        // The goal's icon and the badge with its count.
        const Node* badge = game.FindPicture("ObjectivesCounterLabelBackground.png");
        for (const Node* icon : game.FindPictures(FoodIcon(ColorRed))) {
            if (badge && Overlap(icon->GetScreenBox(), badge->GetScreenBox())) {
                return icon->GetScreenBox().Enclosing(badge->GetScreenBox());
            }
        }
        return std::nullopt;
    }
    if (step == MovesComment) {
        // The caption and the number on the moves plate.
        const Label* caption = game.FindText(TextOf("GameMovesText"));
        const std::string moves = std::to_string(Player::Model().GetMovesLeft());
        for (const Label* number : game.AllOnScreen<Label>()) {
            const float middle = number->GetScreenBox().Center().x;
            if (caption && number->GetText() == moves && middle > caption->GetScreenBox().Left() &&
                middle < caption->GetScreenBox().Right()) {
                return caption->GetScreenBox().Enclosing(number->GetScreenBox());
            }
        }
        return std::nullopt;
    }
    if (const Node* next = game.FindPicture("GreenButton.png")) {
        return next->GetScreenBox();
    }
    return std::nullopt;
}

/// How far the finger may turn away from the straight way to the target: 60 degrees.
constexpr float kCosineOfWidestAim = 0.5f;

/// The tip stands a little off the target, the finger turned toward it, and the hand leaves the target in sight.
std::vector<std::string> FindMisses(const Hand& hand, const Rect& target) {
    std::vector<std::string> misses;
    const Vec2 nearest = glm::clamp(hand.tip, target.origin, target.origin + target.size);
    const float off = glm::length(nearest - hand.tip);
    const float depth = std::min({hand.tip.x - target.Left(), target.Right() - hand.tip.x, hand.tip.y - target.Bottom(),
                                  target.Top() - hand.tip.y});
    const std::string where = " (the tip at " + testing::PrintToString(hand.tip) + ", pointing " +
                              testing::PrintToString(hand.pointing) + ", the target from " +
                              testing::PrintToString(target.origin) + " to " +
                              testing::PrintToString(target.origin + target.size) + ")";
    // A tip at the rim of the target touches it.
    const float rim = std::min(target.size.x, target.size.y) / 8;
    if (depth > rim) {
        misses.push_back("the tip is on the target" + where);
    }
    if (off > hand.length / 4) {
        misses.push_back("the tip is far off" + where);
    }
    if (off > rim && glm::dot(hand.pointing, (nearest - hand.tip) / off) < kCosineOfWidestAim) {
        misses.push_back("the finger points elsewhere" + where);
    }
    const Rect picture{{}, hand.size};
    if (picture.Contains(Apply(hand.fromScreen, target.Center()))) {
        misses.push_back("the hand covers the target" + where);
    }
    return misses;
}

TEST(LongLayout, EachLessonsHandPointsAtItsMarkFromBesideItInEveryShape) {
    const Vec2 windows[] = {{540, 960},   {800, 1280},  {1200, 1920}, {900, 1200},
                            {1024, 1366}, {1536, 2048}, {1440, 3200}, {600, 800}};
    for (const Vec2 window : windows) {
        std::set<TutorialState> seen;
        Tour tour({.window = window}, [&](const std::string& stop, Harness& game) {
            if (!GameViewController::IsRunningScene()) {
                return;
            }
            const TutorialManager& tutorial = *Player::Controller().GetTutorialManager();
            const TutorialState step = tutorial.GetTutorialState();
            const std::optional<Hand> hand = FindHand(game);
            // The gestures of level 1's first steps are shown in the middle, and the buying lesson's hand presses
            // what it asks to be pressed.
            if (!hand || step <= SwipeDown || step == HowToBuy) {
                return;
            }
            seen.insert(step);
            const std::optional<Rect> target = FindTarget(step, game);
            ASSERT_TRUE(target) << stop;
            EXPECT_THAT(FindMisses(*hand, *target), IsEmpty()) << stop << " at " << window.x << " x " << window.y;
        });
        for (const char* chapter : {"basics", "lesson"}) {
            EXPECT_NO_THROW(tour.Walk(chapter)) << chapter;
        }
        EXPECT_THAT(seen, testing::IsSupersetOf({LineWarning, ObjectiveComment, MovesComment, MatchFour}));
    }
}

}  // namespace
}  // namespace crumb
