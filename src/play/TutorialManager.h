#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/GameModel.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Sprite.h"
#include "play/Lessons.h"

namespace crumb {

/// The teaching overlay of a play controller: the lessons of the early levels, and the modes in which a helper is
/// aimed. It always works on player 1's board; with two players every lesson is skipped. Its state carries over from
/// one level to the next.
class TutorialManager : public Node {
public:
    /// The dark background is the controller's child.
    TutorialManager(Node* controller, Sprite* darkBackground);

    /// Announces every call, even one that changes nothing.
    void SetVisible(bool visible) override;

    /// Where the hand's picture has its fingertip, as a share of its size from the lower left: it points up.
    static constexpr Vec2 kFingertip{0.45f, 0.95f};

    // What the game screen tells it of its own layout.

    /// Where the objective and the moves stand when level 1's lesson comes to speak of them.
    struct CommentMarks {
        std::function<Rect()> objective;
        std::function<Rect()> moves;
    };
    void SetCommentMarks(CommentMarks marks) { m_commentMarks = std::move(marks); }
    void SetHandPositionForHowToBuy(float x, float y) { m_howToBuyHandPosition = {x, y}; }
    void SetMenuPromptNode(Node* prompt, Node* gameOverLabel);
    void SetupTutorialUi(Vec2 position);
    /// How far the instruction reaches above its middle at the height of its pulse, with as many lines as a text of
    /// the lessons and the helper modes has at most.
    float GetInstructionReach() const;
    void CreateTutorialButtons();

    // Starting, stepping and ending.

    static bool LevelHasLesson(int level);
    /// Starts the level's lesson, or skips one that is done.
    void SetupTutorialForLevel(int level);
    void TutorialHelper(const std::string& text, TutorialState state, float fontSize, bool hideSkip);
    void ToggleTickState(bool on);
    void ResetScale(bool countCycle);
    void SetTutorialState(TutorialState state, bool notify);
    void ShowNextTutorial(bool fromButton);
    void SkipButtonPressed(Node* sender = nullptr);
    void EndTutorial(bool skipped, bool notify);
    /// The store shows the helper's offer: the hand moves to the price that buys it.
    void Step2HowToBuy(Vec2 price);

    void CompleteTutorialPerLevel(int level);
    bool GetTutorialLevelCompleted(int level) const;

    /// A lesson or a helper mode is set up.
    bool GetInitialized() const { return m_initialized; }
    const TutorialState& GetTutorialState() const { return m_state; }
    /// The ghosts show where to play, and a tap on the screen goes on.
    bool TutorialStateIsDemo() const;
    std::vector<Sprite*> GetGhostQuadsSprites() const { return m_ghostQuads; }

    // What play reports for level 1's lesson. Each does nothing outside its own step.

    void UserControlledQuadsXMovement(int column);
    /// True: the pair may fall now.
    bool UserControlledQuadsRotated();
    void UserControlledQuadsSetAndMatched();
    /// True: the lesson takes over; the pair lands at once and play stops.
    bool UserControlledQuadsSwipeDownAutoStop(bool fromFastStep);

    // What play reports for the later lessons. The caller of the first three has tested the state.

    void TutorialMatch4();
    void TutorialMatch5();
    void TutorialMatchLOrT();
    void TutorialDestroyP1();
    void TutorialDestroyP2();
    void TutorialDestroyP3();
    void SpecialQuadDestruction(Quad* cell);

private:
    /// The lesson is its controller's child, and is drawn with the board.
    const Node& BoardLayer() const;
    /// Where the pair waits while a lesson shows, and where the ghosts start.
    static constexpr int kGhostRow = 9;
    /// The hand cycles after which a step goes on by itself.
    static constexpr int kCyclesToWait = 4;

    /// What a lesson lifts above the dark background, and where its ghosts drop.
    struct Demonstration {
        QuadList highlighted;
        int ghostColumn = 0;
        int stopRow = 0;  ///< of the upper ghost
    };

    // TutorialManager.cpp
    void Initialize();
    void Uninitialize(bool skipped);
    Label* AddInstruction(const std::string& key, int z);
    void PlaceButtons();
    void SkipUnseen();
    void ShowStep(TutorialState state, const std::string& text);
    void ShowDarkBackground();
    void SetNextVisible(bool visible);
    void SetGhostsVisible(bool visible);
    void HideProgressDots();
    /// False on a screen that has given the lesson no prompt and no game-over label.
    bool IsBehindAPanel() const;
    Vec2 CellPosition(int row, int column) const;
    float RowY(float row) const;

    // TutorialAnimation.cpp
    void Tick(float dt);
    void EndHandCycle();
    void AnimateHand(float dt);
    void ResetHandSprite(bool countCycle);
    void SlideGhosts();
    void StandGhostsAt(int row, float x);
    void PlaceGhostsBeside(int column, float direction);

    // TutorialFirstLesson.cpp
    void SetupFirstLesson();
    void AdvanceFirstLesson(bool fromButton);
    void TutorialLineCommentFinished();
    void TutorialObjectiveCommentFinished();
    /// From beside the mark, leaning, so that the player still sees what it shows.
    void PointHandAt(const std::function<Rect()>& mark);

    // TutorialLessons.cpp
    /// False when the board lacks the blocks that the lesson is about.
    bool SetupDemonstration(const Lesson& lesson);
    std::optional<Demonstration> PrepareDemonstration(TutorialState state);
    QuadList FindSubjects(TutorialState state) const;
    QuadList BlocksOf(QuadType kind) const;
    void SetupGenericTutorialUi(const QuadList& highlighted, int ghostRow, int ghostCol, float stopY);
    void SetupBuyingLesson(const Lesson& lesson);
    void SetupHowToBuyTutorial();
    /// The buy lesson's hand, from above.
    void PointHandDownAt(Vec2 target);
    void ExplainPowerUp(QuadType kind, TutorialState state, const std::string& textKey);
    void CompleteLesson();

    TutorialState m_state = SwipeLeft;
    bool m_initialized = false;
    GameModel* m_model;
    std::map<int, bool> m_levelTutorialCompleted;

    Sprite* m_darkBackground;
    Label* m_instructionLabel = nullptr;
    Button* m_skipButton = nullptr;
    Button* m_nextButton = nullptr;
    Label* m_nextLabel = nullptr;
    std::array<Sprite*, MovesComment + 1> m_progressDots{};

    Sprite* m_hand = nullptr;
    float m_handTimer = -1;  ///< negative while the hand rests
    float m_handPeriod = 100;
    int m_handCycles = 0;
    float m_handDirectionX = 0;

    std::vector<Sprite*> m_ghostQuads;
    bool m_ghostsPlaced = false;
    float m_ghostStopY = 0;
    int m_ghostWaitCounter = 0;

    CommentMarks m_commentMarks;
    Vec2 m_howToBuyHandPosition{};
    Node* m_menuPrompt = nullptr;
    Node* m_gameOverLabel = nullptr;
};

}  // namespace crumb
