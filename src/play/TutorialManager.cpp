/*
 * Builds the lesson overlay's sprites, labels and buttons and takes it from setup to its end.
 * SetupTutorialForLevel chooses between a lesson's own setup and a skip, and steps then change
 * through SetTutorialState, which keeps the state, the progress dots and the hand timer together.
 * Next leads to ShowNextTutorial, while Skip and EndTutorial both finish in Uninitialize, where
 * m_initialized lets each setup be closed only once. Finished lessons are recorded both in a map
 * and in the store. CreateTutorialButtons has to run before SetupTutorialForLevel, which uses the
 * Skip button without a null test.
 */
#include "play/TutorialManager.h"

#include "board/BoardLayer.h"
#include "board/GameModel.h"
#include "board/ModelAccessor.h"
#include "board/MultiplayerLocal.h"
#include "economy/StoreMenuManager.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"
#include "play/Lessons.h"
#include "play/QuadsController.h"

namespace crumb {
namespace {

constexpr int kOverlayZ = 18;
// About half of the full 255, so that the board shows through the ghosts.
constexpr int kGhostOpacity = 127;
constexpr Color kDotColor{150, 150, 150};
/// Next is ignored this early in a step, in the hand timer's units, so that one hasty tap does not skip two.
constexpr float kShortestStep = 10;

}  // namespace

TutorialManager::TutorialManager(Node* /*controller*/, Sprite* darkBackground)
    : m_model(ModelAccessor::GetInstance()->GetGameModel(1)), m_darkBackground(darkBackground) {
    // The ghosts are made before Initialize, which already places them, and there must be two, as
    // SetGhostsVisible takes both by index.
    for (int block = 0; block < 2; ++block) {
        m_ghostQuads.push_back(AddSprite(*this, "square_red.png", {}));
        m_ghostQuads.back()->SetOpacity(kGhostOpacity);
    }
    Initialize();
    SendEvent(events::kTutorialStarted);

    for (const Lesson& lesson : kLessons) {
        // A debug build starts with each lesson undone, whatever the store says. Filling in an
        // entry for each lesson is also what lets GetTutorialLevelCompleted use at() without a
        // throw.
        m_levelTutorialCompleted[lesson.level] =
            !ZoUtils::IsDebug() && Store().GetBool(keys::LevelTutorialCompleted(lesson.level));
    }
    Listen(events::kFriendlyAquiredTutorial, [this](const std::string&) {
        // The chicken lesson can end here or in SpecialQuadDestruction; whichever comes first
        // leaves ChickenIntro, so the other does nothing.
        if (m_state == ChickenIntro) {
            CompleteLesson();
        }
    });
}

void TutorialManager::Initialize() {
    for (Sprite*& dot : m_progressDots) {
        dot = AddSprite(*this, "dotProgress.png", kParkingPlace, kOverlayZ);
        dot->SetColor(kDotColor);
    }
    m_hand = AddSprite(*this, "HandPointing.png", kParkingPlace);
    m_hand->SetGlobalZ(kOverlayZ);
    // Left, to go with the first step; UserControlledQuadsXMovement turns it to 1 for the swipe
    // right and to 0 for the tap.
    m_handDirectionX = -1;
    m_instructionLabel = AddInstruction("TutorialSwipeLeftText", kOverlayZ);
    m_nextLabel = AddInstruction("GameNextText", kOverlayZ + 1);
    m_nextLabel->SetVisible(false);
    PlaceGhostsBeside(4, -1);

    // Comes after the dots and the label are made, because it lights dot 0 and resets the label's
    // scale.
    SetTutorialState(SwipeLeft, /*notify=*/true);
    m_initialized = true;
}

Label* TutorialManager::AddInstruction(const std::string& key, int z) {
    Label* label = Park(AddChild(MakeTextLabel(key, 1, /*outline=*/2), z));
    label->SetBold();
    return label;
}

void TutorialManager::SetVisible(bool visible) {
    Node::SetVisible(visible);
    SendEvent(events::kTutorialVisibilityChanged);
}

// Until both nodes are given, the Next button does nothing and IsBehindAPanel answers false.
void TutorialManager::SetMenuPromptNode(Node* prompt, Node* gameOverLabel) {
    m_menuPrompt = prompt;
    m_gameOverLabel = gameOverLabel;
}

// The cast is unchecked: the parent must be a QuadsController, and this node must already be its
// child when SetupTutorialUi runs.
const Node& TutorialManager::BoardLayer() const {
    return static_cast<const QuadsController&>(*GetParent()).BoardLayer();
}

void TutorialManager::SetupTutorialUi(Vec2 position) {
    m_instructionLabel->SetPosition(position);
    // It dims the whole screen from the board's layer, which may be shrunk.
    m_darkBackground->SetPosition(ToBoardLayer(BoardLayer(), VisibleArea().Center()));
    // Undoes the board's own scale: on a board at 0.5 the background gets 2, and the two multiply
    // to 1.
    if (BoardLayer().GetScale() != 1) {
        m_darkBackground->SetScale(1 / BoardLayer().GetScale());
    }

    const float dotWidth = m_progressDots.front()->Width();
    // Centres the eight dots, which stand two widths apart: with a width of 10 they run from -70
    // to +70 around the text.
    Vec2 dotPosition = position - Vec2{7 * dotWidth, m_instructionLabel->Height()};
    for (Sprite* dot : m_progressDots) {
        dot->SetPosition(dotPosition);
        dotPosition.x += 2 * dotWidth;
    }
    // The buttons may not exist yet; CreateTutorialButtons then places them itself, from the
    // label's position.
    if (m_skipButton) {
        PlaceButtons();
    }
}

void TutorialManager::CreateTutorialButtons() {
    if (m_skipButton) {
        return;
    }
    const auto skip = [this](MenuItem* sender) { SkipButtonPressed(sender); };
    m_skipButton = AddChild(Button::create("XButtonNormal.png", "XButtonPressed.png", skip), kOverlayZ);
    m_skipButton->SetScale(0.5f);

    const auto next = [this](MenuItem*) {
        if (m_menuPrompt && m_gameOverLabel) {
            ShowNextTutorial(/*fromButton=*/true);
        }
    };
    m_nextButton = AddChild(Button::create("GreenButton.png", "GreenButtonPressed.png", next), kOverlayZ);
    m_nextButton->SetScale(0.75f);
    SetNextVisible(false);
    PlaceButtons();
}

void TutorialManager::PlaceButtons() {
    // Clear of two lines at the height of their pulse.
    const Vec2 text = m_instructionLabel->GetPosition();
    // The order matters: Next takes its height from Skip, and the label takes its place from Next.
    m_skipButton->SetPosition(text - Vec2{2.75f * m_skipButton->Width(), m_skipButton->Height()});
    m_nextButton->SetPosition(text.x + 0.9f * m_nextButton->Width(), m_skipButton->Y());
    m_nextLabel->SetPosition(m_nextButton->GetPosition());
}

bool TutorialManager::LevelHasLesson(int level) {
    return FindLesson(level) != nullptr;
}

void TutorialManager::SetupTutorialForLevel(int level) {
    const Lesson* lesson = FindLesson(level);
    if (!lesson) {
        return;
    }
    if (GetTutorialLevelCompleted(level) || MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        SkipUnseen();
        return;
    }
    // What an unfinished lesson has counted would time this one out at once.
    m_handCycles = 0;
    m_hand->SetVisible(false);
    m_skipButton->SetVisible(true);

    if (lesson->firstState == SwipeLeft) {
        SetupFirstLesson();
    } else if (lesson->firstState == HowToBuy) {
        SetupBuyingLesson(*lesson);
    } else if (!SetupDemonstration(*lesson)) {
        // The board lacks the lesson's blocks, so the level is treated like one whose lesson is
        // done.
        SkipUnseen();
        return;
    }
    m_instructionLabel->SetVisible(true);
    HideProgressDots();
    m_initialized = true;
}

void TutorialManager::SkipUnseen() {
    SetVisible(false);
    // Set before the skip, so that the end event carries TutorialEnded and not a step that the
    // player never saw. SkipButtonPressed also stores the level as done, unless a panel is open,
    // when it returns early.
    m_state = TutorialEnded;
    SkipButtonPressed();
}

// The label keeps its size whatever it is given to say.
void TutorialManager::TutorialHelper(const std::string& text, TutorialState state, float /*fontSize*/, bool hideSkip) {
    AudioManager::FeedbackAction("light");
    // Without this, Uninitialize would return at once and leave the overlay up.
    m_initialized = true;
    SetTutorialState(state, /*notify=*/true);
    m_instructionLabel->SetText(text);
    m_instructionLabel->SetVisible(true);
    ShowDarkBackground();
    m_skipButton->SetVisible(!hideSkip);

    ToggleTickState(true);
    ResetScale(/*countCycle=*/true);
    SetVisible(true);
    // Lifts the whole board above the dark background, where a lesson lifts single blocks.
    m_model->SetGlobalZOrderOfAllQuads(1);
    m_hand->SetVisible(false);
    SetGhostsVisible(false);
    HideProgressDots();
}

void TutorialManager::SetTutorialState(TutorialState state, bool notify) {
    // Level 1's states double as dot indices, so they must stay first in the enum. Going to
    // SwipeRight, which is 1, enlarges dot 1 and shrinks dot 0, which stays white as a step done.
    if (state <= MovesComment) {
        m_progressDots.at(state)->SetScale(1.5f);
        m_progressDots.at(state)->SetColor(colors::kWhite);
        if (state > SwipeLeft) {
            m_progressDots.at(state - 1)->SetScale(1);
        }
    }
    m_instructionLabel->SetScale(1);
    // Uninitialize sets the timer to -1 just before it comes here with TutorialEnded; a reset to 0
    // would wake the resting hand.
    if (state != TutorialEnded) {
        m_handTimer = 0;
    }
    m_state = state;
    if (notify) {
        SendEvent(events::kTutorialStateChanged, state);
    }
}

bool TutorialManager::TutorialStateIsDemo() const {
    // Relies on the enum's order: a new state put between LineWarning and ToastIntro counts as a
    // demo unless it is excluded here.
    return m_state >= LineWarning && m_state <= ToastIntro && m_state != AfterLinePowerUp;
}

void TutorialManager::ShowNextTutorial(bool fromButton) {
    // With no cycle done, a timer at 7 is too early and one at 12 is not; after the first cycle
    // the timer no longer matters. LineWarning always waits for that first cycle.
    const bool justShown = m_handCycles == 0 && m_handTimer <= kShortestStep;
    if (justShown || (m_state == LineWarning && m_handCycles <= 0)) {
        return;
    }
    // Neither the button nor a key let go behind a panel is a Next; nor is a key or a tap where the step shows no Next
    // button, such as the buying lesson's, which waits for the helper's button.
    if (IsBehindAPanel() || !m_nextButton || !m_nextButton->IsVisible()) {
        return;
    }
    AudioManager::FeedbackAction("success");
    SendEvent(events::kTutorialNextUserActivated, fromButton ? 1 : 0);

    if (m_model->GetCurrentLevelid() == 1) {
        AdvanceFirstLesson(fromButton);
    } else if (TutorialStateIsDemo()) {
        // The overlay steps aside; the lesson itself waits for what it asked for to happen.
        SetNextVisible(false);
        // The state is left alone, since SpecialQuadDestruction and its like test it. With Next
        // hidden, another call stops at the visibility test above.
        SetAllVisible({m_hand, m_darkBackground}, false);
        SetGhostsVisible(false);
        m_model->SetGlobalZOrderOfAllQuads(0);
    }
}

void TutorialManager::SkipButtonPressed(Node* /*sender*/) {
    if (IsBehindAPanel()) {
        return;
    }
    AudioManager::FeedbackAction("cancel");
    SetGhostsVisible(false);
    // A skipped lesson counts as done, so a retry of the level does not show it again.
    CompleteTutorialPerLevel(m_model->GetCurrentLevelid());
    m_model->SetGlobalZOrderOfAllQuads(0);
    Uninitialize(/*skipped=*/true);
}

// Does not record the lesson as done; callers that want that call CompleteTutorialPerLevel first.
void TutorialManager::EndTutorial(bool skipped, bool notify) {
    AudioManager::FeedbackAction("light");
    ResetHandSprite(/*countCycle=*/true);
    m_instructionLabel->SetText("");
    m_hand->SetVisible(false);
    SetTutorialState(TutorialEnded, notify);
    SetVisible(false);
    Uninitialize(skipped);
}

void TutorialManager::Uninitialize(bool skipped) {
    if (!m_initialized) {
        return;
    }
    m_initialized = false;
    m_handTimer = -1;
    m_handCycles = 0;
    // Sent before the state is overwritten, so that it tells where the player left: Skip during
    // SwipeRight gives "True" and 1. After EndTutorial the state is already TutorialEnded.
    SendEvent(events::kEndTutorial, JoinPair(skipped ? "True" : "False", ZoUtils::to_string(m_state)));
    SetTutorialState(TutorialEnded, /*notify=*/true);

    SetAllVisible({m_hand, m_darkBackground, m_instructionLabel}, false);
    if (m_skipButton) {
        m_skipButton->SetVisible(false);
        SetNextVisible(false);
    }
    HideProgressDots();
    SetVisible(false);
    // The next showing pops in again.
    SetScale(0);
}

void TutorialManager::CompleteTutorialPerLevel(int level) {
    // Levels without a lesson are ignored, so callers can pass the current level untested.
    if (LevelHasLesson(level)) {
        m_levelTutorialCompleted[level] = true;
        Store().SetBool(keys::LevelTutorialCompleted(level), true);
    }
}

bool TutorialManager::GetTutorialLevelCompleted(int level) const {
    return LevelHasLesson(level) && m_levelTutorialCompleted.at(level);
}

void TutorialManager::ShowStep(TutorialState state, const std::string& text) {
    SetTutorialState(state, /*notify=*/true);
    m_instructionLabel->SetText(text);
    ResetHandSprite(/*countCycle=*/true);
}

void TutorialManager::ShowDarkBackground() {
    // Full strength at once, unlike the LineWarning step, which leaves the fading in to the tick.
    m_darkBackground->SetVisible(true);
    m_darkBackground->SetOpacity(255);
}

void TutorialManager::SetNextVisible(bool visible) {
    SetAllVisible({m_nextButton, m_nextLabel}, visible);
}

void TutorialManager::SetGhostsVisible(bool visible) {
    SetAllVisible({m_ghostQuads[0], m_ghostQuads[1]}, visible);
}

void TutorialManager::HideProgressDots() {
    for (Sprite* dot : m_progressDots) {
        dot->SetVisible(false);
    }
}

bool TutorialManager::IsBehindAPanel() const {
    return m_menuPrompt && m_gameOverLabel &&
           (m_menuPrompt->IsVisible() || m_gameOverLabel->IsVisible() || StoreMenuManager::GetInstance()->IsVisible());
}

Vec2 TutorialManager::CellPosition(int row, int column) const {
    return m_model->GetQuad(row, column)->GetSprite()->GetPosition();
}

float TutorialManager::RowY(float row) const {
    // Counts up from the bottom left cell by a block's original height, so it needs no cell in the
    // row asked for: with row 0 at 100 and blocks 40 high, row 3 is at 220.
    return CellPosition(0, 0).y + row * m_model->GetQuad(0, 0)->GetOriginalContentSize().y;
}

}  // namespace crumb
