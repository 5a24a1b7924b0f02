#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/BoardLayer.h"
#include "engine/scene/Scene.h"
#include "game_screen/EndPanel.h"
#include "game_screen/HelperBar.h"
#include "game_screen/MessagePanel.h"
#include "game_screen/NodeBouncer.h"
#include "game_screen/ObjectiveIntro.h"
#include "game_screen/ObjectivePanel.h"
#include "game_screen/PlayerHud.h"
#include "game_screen/ScreenShake.h"
#include "game_screen/TopButtons.h"
#include "game_screen/ZoneBackground.h"
#include "play/QuadsController.h"
#include "play/TutorialManager.h"

namespace crumb {

class AdsManager;
class MenuPrompt;
class ModelAccessor;

/// The in-level screen: it runs the boards from a level's intro to its end panel. It is built once, with the first
/// level, and reset in place for every later one. Whoever pushes it loads the level into the players' models.
class GameViewController : public Layer, public b2ContactListener {
public:
    GameViewController();
    ~GameViewController() override;

    /// Builds the screen in a new scene and registers that with SceneAccessor; the caller pushes it.
    static Ref<Scene> createScene();
    static Ref<GameViewController> create() { return std::make_shared<GameViewController>(); }
    static bool IsRunningScene() { return Stage().FindRunning<GameViewController>() != nullptr; }

    /// Builds the player's board, falling pair and controller. Does nothing for a player who has them already.
    void InitGameModelQuads(int player);

    void HandleInputEvent(const std::string& name, const std::string& value);
    void HandleInputEvent(const std::vector<std::string>& queued);

    void OnEnter() override;
    void OnExit() override;
    /// The rules decide where blocks go; their bodies only carry them there.
    void BeginContact(b2Contact* /*contact*/) override {}

private:
    /// One player's half of the screen. The widgets always exist; player 2's board only while two play.
    struct PlayerSide {
        PlayerSide(Node& screen, const Node& topBar, int player)
            : number(player), hud(screen, topBar, player), objectives(screen, topBar, player) {}

        TutorialManager& Tutorial() const { return *controller->GetTutorialManager(); }
        /// In the board's layer.
        Vec2 CellPosition(int row, int column) const { return model->GetQuad(row, column)->GetSprite()->GetPosition(); }

        int number;
        PlayerHud hud;
        ObjectivePanel objectives;
        GameModel* model = nullptr;
        QuadsController* controller = nullptr;
        std::vector<GameObject*> gameObjects;
        /// With two players: this board is too high or out of moves, and waits for the other.
        bool finished = false;
    };

    /// What an end-panel button does, possibly after an interstitial.
    enum class PanelAction { GreenRetry, PlainRetry, Continue, Back };

    // For GameOver, in place of a player's number.
    static constexpr int kLost = -1;
    static constexpr int kBothLost = 0;
    static constexpr int kBuyLessonLevel = 9;
    static constexpr const char* kFireworksName = "particlesFireWorks";
    static constexpr const char* kCoinsName = "particlesCoins";

    // Building (GameViewController.cpp).
    Sprite* AddTopBar();
    /// Gives the pause and back buttons their one place, clear of the plates and every level's goals, and clear of
    /// the board: where the screen has no such place, the board gives up the room.
    void PlaceTopButtons();
    /// Draws every resolution's cells at the size that the shape's board has in all of them.
    void DrawTheCellsAtOneSize();
    /// Shrinks the board's layer about the board's foot, as far as its top must stay below the height, if any, and
    /// until it keeps a margin from the screen's sides.
    void GiveTheBoardItsRoom(std::optional<float> topAtMost);
    Vec2 OnScreen(Vec2 boardPoint) const { return FromBoardLayer(*m_boardLayer, boardPoint); }
    Vec2 OnBoard(Vec2 screenPoint) const { return ToBoardLayer(*m_boardLayer, screenPoint); }
    Rect OnBoard(const Rect& screenBox) const { return ToBoardLayer(*m_boardLayer, screenBox); }
    /// The cells of player 1's board that blocks can take, on the screen.
    Rect PlayfieldBox() const;
    /// The same for one player's board.
    Rect PlayfieldBox(const GameModel& model) const;
    void AddCoinCounter();
    void AddControlsHelp();
    void AddRevivePrompt();
    void AddFoodStyleButton();
    void RemoveSecondBoard();

    // What every concern asks (GameViewController.cpp).
    /// The players of the current game.
    std::span<PlayerSide> Players();
    PlayerSide& PlayerNamed(const std::string& number) { return m_players[number == "1" ? 0 : 1]; }
    PlayerSide& FirstPlayer() { return m_players[0]; }
    GameModel& Model() const { return *m_players[0].model; }
    TutorialManager& Tutorial() const { return m_players[0].Tutorial(); }
    int LevelId() const { return Model().GetCurrentLevelid(); }
    GameMode Mode() const;
    static bool IsStoreOpen();

    // Starting a level (GameViewControllerLevel.cpp).
    void SetupUi(float);
    void SetUpHud();
    void SetUpLesson(const PlayerSide& player);
    void ApplyFoodStyle(int style);
    void StartPlay();
    /// Turns player 1's pair on the game's behalf, which neither a lesson nor the dimmer holds back.
    void HackQuadsRotate();

    // The frame, the stage and the hold on play (GameViewControllerFrame.cpp).
    void tick(float dt);
    void PollControllers();
    void StepPhysics(float dt);
    void EnterGameplay(bool nextSong);
    void ExitGamePlay();
    void Pause();
    void CoverWith(Ref<Scene> scene);
    /// Stops the controller and hides its pair.
    static void HoldPlay(const PlayerSide& player);
    void HoldPlay();
    /// Lets the controllers run again, unless a panel holds them.
    void ResumePlay(bool showPairs);
    void ShowDarkBg(bool show);

    // The HUD (GameViewControllerHud.cpp).
    void ListenToHudEvents();
    void ShowValue(Label* label, const std::string& text);
    void OnObjectiveUpdated(int kind);
    void OnCoinsUpdated(const std::string& change);

    // How a level ends (GameViewControllerEndings.cpp).
    void ListenToEndings();
    void OnGameWon(PlayerSide& winner);
    void StartFinale(PlayerSide& winner, const QuadList& powerUps);
    void ShowWinPanel();
    void OnGameLost();
    void OfferRevive();
    void Revive();
    void GameOver(int winner);
    void OnPairAboutToRespawn(PlayerSide& player);
    void ClearBoardForTitle();
    void OpenEndPanel(const EndPanel::Choices& choices);
    void DelayHand();
    void ShowHandDelay(float);
    void CelebrateWin(float songDelay);
    void PlayWinSong(float delay);
    void ActivateStarsFireworks();

    // Results (GameViewControllerResults.cpp).
    const PlayerSide& ScoringPlayer() const { return m_winner ? *m_winner : m_players[0]; }
    void UpdatePercentageLevel();
    void UpdateHighScore();

    // The end panel's buttons (GameViewControllerActions.cpp).
    void Retry();
    void ExitLevel();
    void Leaderboards() const;
    void WatchVideoButtonPressed();
    void ShowLoadingAd();
    void EnableGreenAndRedButtons(float);
    void RunAfterAd(PanelAction action);
    bool ShowAdAttempt();
    void OnAdsDone();
    void Run(PanelAction action);
    void RetryLevel();
    void ResetLevel(bool reload);
    void ExitLevelAction();
    void ExitLevelWithPromptPressed() { ExitLevelWithPrompt(); }
    void ExitLevelWithPrompt();
    void StayInLevel();

    // Helpers and the coin store (GameViewControllerHelpers.cpp).
    void ListenToHelperEvents();
    void HelperButtonSelected(HelperKind kind, bool hideSkip);
    void StartHelperMode(HelperKind kind, bool hideSkip);
    void OfferHelper(HelperKind kind);
    void OnHelperUsed(int number);
    void OnItemPurchased(int itemCode);
    bool IsBuyLessonDue() const;
    void RefreshHelperBar();
    void OnTutorialVisibilityChanged();
    void ShowHeartIapScreenAction();
    void StoreVisibilityChanged(bool open);
    void OnStoreClosed();

    // Input (GameViewControllerInput.cpp).
    void ListenToInput();
    bool OnTouchBegan();
    void OnTouchEnded();
    void OnConfirm();
    void OnBack();
    void BackOutOfPanel();
    bool IsLessonInFront() const;

    std::unique_ptr<b2World> m_world;
    ModelAccessor* m_modelAccessor;
    AdsManager* m_adsManager;

    // Widgets of equal z draw in the order of these members.
    Sprite* m_topBar;
    MessagePanel m_messagePanel;
    std::array<PlayerSide, 2> m_players;
    /// Holds the boards, the pairs and their controllers, drawn where the controllers were.
    Node* m_boardLayer = AddChild(Node::create(), screen_z::kController);
    HelperBar m_helperBar;
    EndPanel m_endPanel;
    TopButtons m_topButtons{*this, [this](MenuItem*) { Pause(); }, [this](MenuItem*) { ExitLevelWithPromptPressed(); }};
    MenuItem* m_exitButton = m_topButtons.BackButton();
    MenuItem* m_pauseButton = m_topButtons.PauseButton();
    Sprite* m_coinPile = nullptr;
    Label* m_coinsLabel = nullptr;
    std::array<Label*, 2> m_controlsLabels{};
    MenuPrompt* m_menuPrompt = nullptr;

    ZoneBackground m_background{*this};
    ObjectiveIntro m_intro{m_messagePanel, m_players[0].objectives, m_players[0].hud};
    NodeBouncer m_bouncer;
    ScreenShake m_shake{*this};

    /// Set from the first news of a win, through the finale, until the level is reset.
    const PlayerSide* m_winner = nullptr;
    bool m_winPanelShown = false;
    std::optional<PanelAction> m_pendingAdAction;
    bool m_coveredByPushedScene = false;
    bool m_tutorialTapPending = false;
    bool m_handDelayPending = false;
    bool m_showControlsHelp = true;
};

}  // namespace crumb
