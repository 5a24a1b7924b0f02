#include <utility>

#include "economy/Banner.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/GameSharing.h"
#include "game_screen/GameViewController.h"
#include "game_screen/LevelRecords.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

/// The win song follows the fanfare. PlayWinSong tells the two kinds of win apart by their delays.
constexpr float kWinSongDelay = 3.75f;
constexpr float kDuelWinSongDelay = 3.76f;
/// A key that was meant for the pair must not press a button of the panel that has just opened.
constexpr float kHandDelay = 0.75f;

constexpr EndPanel::Choices kChoicesAfterWin{"GameContinueText", "GameRetryText", colors::kWhite};
constexpr EndPanel::Choices kChoicesAfterGameOver{"GameRetryText", "GameBackText", colors::kRed};

}  // namespace

void GameViewController::ListenToEndings() {
    Listen(events::kGameWon,
           [this](const std::string& player) { OnGameWon(Mode().twoPlayers ? PlayerNamed(player) : FirstPlayer()); });
    Listen(events::kGameLost, [this](const std::string&) { OnGameLost(); });
    Listen(events::kDestroyAllQuadsAboveMaxHeight, [this](const std::string&) { Revive(); });
    Listen(events::kUserControlledQuadsAboutToRespawn,
           [this](const std::string& player) { OnPairAboutToRespawn(PlayerNamed(player)); });
    ListenWhileOnStage(events::kMenuPromptNoButtonPressed, [this](const std::string&) { GameOver(kLost); });
    ListenWhileOnStage(events::kAdsDone, [this](const std::string&) { OnAdsDone(); });

    Listen(events::kEndTutorial,
           [this](const std::string& payload) { ResumePlay(/*showPairs=*/SplitPair(payload).first == "True"); });
    Listen(events::kTutorialNextUserActivated, [this](const std::string&) {
        // The confirm key asks for the next step even while a helper is being aimed.
        const TutorialState state = Tutorial().GetTutorialState();
        const bool aiming = state >= HelperDeathTouchMode && state <= HelperShuffleMode;
        if (LevelId() >= 2 && !aiming) {
            ResumePlay(/*showPairs=*/false);
        }
    });
}

void GameViewController::OnGameWon(PlayerSide& winner) {
    // The board announces a win whenever it finds the objectives met, which can be several times in one frame.
    if (m_winPanelShown || (m_winner && m_winner != &winner)) {
        return;
    }
    m_winner = &winner;
    // A colour power-up goes off on its own clock, and so can win the level behind the exit question.
    if (m_endPanel.ShowsExitQuestion()) {
        StayInLevel();
    }
    m_endPanel.ShowWinTitle((Mode().twoPlayers ? PlayerPrefix(winner.number) : "") + TextOf("GameWinText"));
    // A lesson left waiting could stop the controller in the middle of the finale.
    if (Tutorial().GetTutorialState() != TutorialEnded) {
        Tutorial().EndTutorial(/*skipped=*/false, /*notify=*/true);
    }
    ClearBoardForTitle();
    if (!Mode().arcade && LevelId() == 1) {
        GameSharing::UnlockAchivement(AchievementFirstLevel);
    }

    const QuadList powerUps = winner.model->GetPowerupQuads();
    if (powerUps.empty()) {
        ShowWinPanel();
    } else {
        StartFinale(winner, powerUps);
    }
}

/// The power-ups that are left go off, and the board then announces the win once more.
void GameViewController::StartFinale(PlayerSide& winner, const QuadList& powerUps) {
    HoldPlay();
    winner.controller->ToggleTickState(true);
    if (!winner.model->AreAllObjectivesMet(/*ignoreClear=*/false, /*noDispatch=*/true)) {
        return;
    }
    for (Quad* powerUp : powerUps) {
        winner.controller->QueupPowerUpsQuadsToBeDestroyed(powerUp);
    }
    winner.controller->SetTimerDropSingleQuads(0);
}

void GameViewController::ShowWinPanel() {
    m_winPanelShown = true;
    CelebrateWin(kWinSongDelay);
    AudioManager::FeedbackAction("success");
    if (const std::optional<std::string> icon = GrantMilestone(LevelId())) {
        m_endPanel.ShowUnlock(*icon);
    }
    UpdatePercentageLevel();
    UpdateHighScore();
    OpenEndPanel(kChoicesAfterWin);
    DelayHand();
}

void GameViewController::OnGameLost() {
    if (Mode().arcade || ZoUtils::IsComputer()) {
        GameOver(kLost);
    } else {
        OfferRevive();
    }
}

void GameViewController::OfferRevive() {
    HoldPlay();
    ShowDarkBg(true);
    banner::ShowAlways();

    const bool outOfMoves = Model().GetMovesLeft() < 1;
    m_menuPrompt->SetLabelPromptString(TextOf(outOfMoves ? "GameOutOfMovesText" : "GameFoodToHighText"));
    m_menuPrompt->ShowCoinReviveMessage();
    // The spaces leave room for the coin.
    Label* price = m_menuPrompt->GetGreenButtonLabelText();
    price->SetText(TextOf("GameReviveText") + " " + ZoUtils::to_string(MenuPrompt::kRevivePrice) + "     ");
    price->SetScale(0.9f);
    m_menuPrompt->SetMenuPromptState(outOfMoves ? OutOfMoves : FoodTooHigh);
    m_menuPrompt->SetVisible(true);
}

void GameViewController::Revive() {
    ShowDarkBg(false);
    FirstPlayer().controller->DestroyQuadsAboveMaxHeight();
    FirstPlayer().controller->RespawnPairs();
    ResumePlay(/*showPairs=*/true);
}

void GameViewController::GameOver(int winner) {
    // Of two players, one's loss ends nothing: see OnPairAboutToRespawn.
    if (winner == kLost && Mode().twoPlayers) {
        return;
    }
    if (winner == kLost || winner == kBothLost) {
        m_endPanel.ShowGameOverTitle("GAME OVER");
        AudioManager::GetInstance()->PlayThisSong("GameOverSong", /*loop=*/false);
    } else {
        m_endPanel.ShowGameOverTitle(PlayerPrefix(winner) + TextOf("GameWinText"));
        CelebrateWin(kDuelWinSongDelay);
    }
    ClearBoardForTitle();
    if (Mode().arcade) {
        UpdateHighScore();
    } else {
        UpdatePercentageLevel();
    }
    OpenEndPanel(kChoicesAfterGameOver);
    DelayHand();
}

void GameViewController::OnPairAboutToRespawn(PlayerSide& player) {
    const GameMode mode = Mode();
    if (!mode.twoPlayers || m_endPanel.ShowsResult()) {
        return;
    }
    const PlayerSide& other = m_players[player.number == 1 ? 1 : 0];
    const bool endless = mode.arcade && !mode.classic;
    const int lead = player.model->GetScore() - other.model->GetScore();

    const bool tooHigh = player.model->IsAnyQuadsHigherThanAllowedHeight();
    if (tooHigh || (!mode.arcade && player.model->GetMovesLeft() < 1)) {
        player.finished = true;
        player.hud.ShowStatus(TextOf(tooHigh ? "GameFoodToHighText" : "GameOutOfMovesText"));
        if (mode.classic || (endless && lead <= 0)) {
            GameOver(other.number);
        } else if (other.finished) {
            // In the endless arcade that is the player who has drawn ahead with the very move that ended the board.
            GameOver(endless ? player.number : kBothLost);
        }
    } else if (other.finished && endless && lead >= 0) {
        GameOver(player.number);
    }
}

void GameViewController::ClearBoardForTitle() {
    m_exitButton->SetVisible(false);
    Tutorial().SetVisible(false);
    for (PlayerSide& player : m_players) {
        player.hud.SetHeightMarkerVisible(false);
    }
}

void GameViewController::OpenEndPanel(const EndPanel::Choices& choices) {
    HoldPlay();
    banner::ShowAlways();
    ShowDarkBg(true);
    m_endPanel.ShowButtons(choices, HasLeaderboard(LevelId(), Mode()));
    m_endPanel.PointAt(EndPanel::HandPosition::Green);
}

void GameViewController::DelayHand() {
    if (ZoUtils::IsComputer()) {
        m_handDelayPending = true;
        ScheduleOnce(&GameViewController::ShowHandDelay, kHandDelay);
    }
}

void GameViewController::ShowHandDelay(float) {
    if (std::exchange(m_handDelayPending, false)) {
        m_endPanel.SetHandVisible(true);
    }
}

void GameViewController::CelebrateWin(float songDelay) {
    AudioManager::GetInstance()->PlayThisSong("WinFanFare", /*loop=*/false);
    ScheduleOnce(&GameViewController::PlayWinSong, songDelay);
    ActivateStarsFireworks();
}

void GameViewController::PlayWinSong(float delay) {
    if (delay == kDuelWinSongDelay || m_endPanel.ShowsWin()) {
        AudioManager::GetInstance()->PlayThisSong("WinSongLoop", /*loop=*/true);
    }
}

void GameViewController::ActivateStarsFireworks() {
    AddParticles(*this, "particles_fireWorks.plist", "star.png", VisibleArea().Center(), screen_z::kCelebration)
        ->SetName(kFireworksName);
}

}  // namespace crumb
