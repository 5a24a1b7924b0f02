// The lessons, on the levels that the game ships.

#include "gallery/Tour.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

// Looks the manager up on every call instead of keeping a reference, which would dangle once the
// next lesson launches a new game.
TutorialManager& Tutorial() {
    return *Player::Controller().GetTutorialManager();
}

void WaitForStep(Player player, TutorialState step) {
    player.WaitUntil([step] { return Tutorial().GetTutorialState() == step; }, "step " + std::to_string(step));
}

}  // namespace

void Tour::StartLesson(int level) {
    // One level fewer is won than the lesson's, so that it is the next to play, and the lessons
    // count as not yet done.
    Launch(SavedGame{.levelsWon = level - 1, .lessonsDone = false});
    Me().StartLevel(level);
}

/// The instruction pulses, and needs the most room just before it shrinks again.
void Tour::StopAtLargestText(const std::string& name) {
    // Adds up the labels on screen; children of other kinds count as 0. The screen box takes in
    // the scale, so the sum grows and shrinks with the pulse.
    const auto textWidth = [] {
        float width = 0;
        for (const Ref<Node>& child : Tutorial().GetChildren()) {
            width += dynamic_cast<Label*>(child.get()) ? child->GetScreenBox().size.x : 0;
        }
        return width;
    };
    Me().WaitUntil([] { return Tutorial().IsShown() && Tutorial().GetScale() >= 1; }, "the lesson");
    // Goes on while the text still widens. With widths of 200, 204 and 204 it ends at the second
    // 204, the first frame without growth.
    for (float before = 0; textWidth() > before; Game().Frames()) {
        before = textWidth();
    }
    // No time may pass before this stop, or the text would have shrunk again.
    Stop(name, 0);
}

void Tour::FirstLesson() {
    const auto strokeUntil = [this](Key key, TutorialState step) {
        // One stroke may not be enough to complete a step. The state is checked before each, so
        // that none spills over into the next step, and the limit keeps a stuck lesson from
        // looping forever; the wait below then reports it.
        for (int strokes = 0; strokes < kColumnCount && Tutorial().GetTutorialState() != step; ++strokes) {
            Game().Stroke(key);
        }
        WaitForStep(Me(), step);
    };
    StartLesson(1);
    StopAtLargestText("left");
    strokeUntil(Key::A, SwipeRight);
    StopAtLargestText("right");
    strokeUntil(Key::D, TapToRotate);
    StopAtLargestText("rotate");
    strokeUntil(Key::Space, MatchThreeColors);
    StopAtLargestText("match");
    while (Tutorial().GetTutorialState() == MatchThreeColors) {
        Me().Drop(ColorRed, ColorRed, 7);
    }
    StopAtLargestText("drop");
    // From here on the lesson moves along by itself, so the tour waits for its steps and gives no
    // more input.
    WaitForStep(Me(), LineWarning);
    StopAtLargestText("height-limit");
    WaitForStep(Me(), ObjectiveComment);
    StopAtLargestText("objective");
    WaitForStep(Me(), MovesComment);
    StopAtLargestText("moves");
}

void Tour::LaterLessons() {
    for (const Lesson& lesson : kLessons) {
        // These two lessons have chapters of their own, FirstLesson and BuyingLesson.
        if (lesson.firstState == SwipeLeft || lesson.firstState == HowToBuy) {
            continue;
        }
        const std::string name = "level-" + std::to_string(lesson.level);
        StartLesson(lesson.level);
        StopAtLargestText(name);

        if (lesson.firstState == MatchFour || lesson.firstState == MatchFive || lesson.firstState == MatchLOrT) {
            FollowTheGhosts();
            StopAtLargestText(name + "-power-up");
        }
        // The lesson on four goes one round further: the ghosts also show how to set the new
        // power-up off.
        if (lesson.firstState == MatchFour) {
            FollowTheGhosts();
            WaitForStep(Me(), AfterLinePowerUp);
            StopAtLargestText(name + "-afterwards");
        }
    }
}

/// Presses Next, and drops the pair as the ghosts have shown: standing, its first block below.
void Tour::FollowTheGhosts() {
    // Read before Next is pressed, while the ghosts are still there to be measured. The board
    // position under the first one gives the column.
    const Vec2 ghost = Tutorial().GetGhostQuadsSprites().front()->GetPosition();
    const int column = Player::Model().GetQuadAtThisPosition(ghost)->GetColumn();
    Me().Press("GameNextText");
    WaitForPair();
    const QuadsController& controller = Player::Controller();
    // Four turns bring the pair full circle, so more would not find a side that these did not.
    for (int turns = 0; turns < 4 && controller.GetPairPlacement().front().side != PairSideDown; ++turns) {
        Game().Stroke(Key::Space);
    }
    const auto& pair = controller.GetUserControlledQuads();
    // Passes the pair's own colours back in, so the blocks stay as the lesson dealt them.
    Me().Drop(pair[0]->GetQuadColor(), pair[1]->GetQuadColor(), column);
}

void Tour::BuyingLesson() {
    StartLesson(9);
    StopAtLargestText("button");
    Game().TapPicture("DeathTouchIcon.png");
    // The store gets four seconds to open and settle before the stop; the tap after it buys the
    // helper.
    Stop("store", 4);
    Game().TapPicture("IapBgLabel.png");
    StopAtLargestText("use");
}

}  // namespace crumb
