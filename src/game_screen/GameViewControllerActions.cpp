/*
 * Carries out what the end panel's buttons ask for: retry, continue, go back, leave or stay. A
 * button's meaning is read from the text it shows at the time, then turned into a PanelAction that
 * runs at once or waits in m_pendingAdAction until the ad is over. Retries and exits meet in
 * ResetLevel, which clears the state of the finished level in place, because the same screen
 * serves the next one. The exit question uses the same panel, opened by ExitLevelWithPrompt and
 * closed by StayInLevel.
 */
#include <algorithm>
#include <utility>

#include "economy/AdsManager.h"
#include "economy/Banner.h"
#include "economy/Inventory.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/GameSharing.h"
#include "foundation/SceneAccessor.h"
#include "game_screen/GameViewController.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

/// The buttons come back after this long even if no ad ever does.
constexpr float kAdPatience = 5;
/// The highest that the main menu offers; a retry starts no higher.
constexpr int kLastClassicStartLevel = 19;

// Retry and ExitLevel recognise the buttons by these same keys, so a key changed here has to
// change there too.
constexpr EndPanel::Choices kChoicesBeforeExit{"GameStayButtonText", "GameExitButtonText", colors::kRed};

// A win song that is still scheduled would start over the ad, so callers also unschedule
// PlayWinSong.
void SilenceForAd() {
    AudioManager::GetInstance()->StopAllAudio();
    AudioManager::GetInstance()->StopAllMusic();
}

}  // namespace

// Handles the green button in all its meanings. Without lives a retry shows no loading message,
// since outside the arcade it leads to the heart screen and not to an ad.
void GameViewController::Retry() {
    Unschedule(&GameViewController::PlayWinSong);
    AudioManager::FeedbackAction("light");
    const bool retries = m_endPanel.GreenReads("GameRetryText");
    const bool continues = m_endPanel.GreenReads("GameContinueText");
    if ((retries && inventory::Lives() > 0) || continues) {
        ShowLoadingAd();
    }
    SendEvent(events::kAnalyticsGamePromptButtonPressed, m_endPanel.GetGreenText());

    if (m_endPanel.GreenReads("GameStayButtonText")) {
        StayInLevel();
    } else if (retries) {
        RunAfterAd(PanelAction::GreenRetry);
    } else if (continues) {
        RunAfterAd(PanelAction::Continue);
    }
}

// Handles the second button, which is disabled against a repeated press until the timer in
// ShowLoadingAd enables it again. Leaving from the exit question skips the ad; going back or
// retrying tries one first.
void GameViewController::ExitLevel() {
    if (inventory::Lives() > 0) {
        m_endPanel.DisableSecondButton();
        ShowLoadingAd();
    }
    if (m_endPanel.SecondReads("GameExitButtonText")) {
        ExitLevelAction();
    } else if (m_endPanel.SecondReads("GameBackText")) {
        RunAfterAd(PanelAction::Back);
    } else if (m_endPanel.SecondReads("GameRetryText")) {
        RunAfterAd(PanelAction::PlainRetry);
    }
}

void GameViewController::Leaderboards() const {
    AudioManager::FeedbackAction("light");
    GameSharing::ShowLeaderboards(Mode().arcade ? kArcadeLeaderboard : LevelId());
}

void GameViewController::WatchVideoButtonPressed() {
    AudioManager::FeedbackAction("light");
    SendEvent(events::kWatchRewardCoins);
    SilenceForAd();
    Unschedule(&GameViewController::PlayWinSong);
    ShowLoadingAd();
    // Comes after ShowLoadingAd, whose timer gives the buttons back. No pending action is set
    // here, because the panel stays open after the video.
    m_endPanel.SetButtonsEnabled(false);
    m_adsManager->ShowAd(ad_requests::kCoinVideo);
    m_endPanel.SetVideoVisible(false);
}

void GameViewController::ShowLoadingAd() {
    m_messagePanel.ShowLoadingAd();
    ScheduleOnce(&GameViewController::EnableGreenAndRedButtons, kAdPatience);
}

void GameViewController::EnableGreenAndRedButtons(float) {
    m_endPanel.SetButtonsEnabled(true);
}

// There is room for one waiting action, and a later one replaces it.
void GameViewController::RunAfterAd(PanelAction action) {
    if (ShowAdAttempt()) {
        m_pendingAdAction = action;
    } else {
        Run(action);
    }
}

// True means that an ad was started and the caller must wait for OnAdsDone; false means that it
// should act now.
bool GameViewController::ShowAdAttempt() {
    if (inventory::Lives() <= 0 && !Mode().arcade) {
        return false;
    }
    bool unused = false;
    if (!m_adsManager->HandleShowingAds(/*wanted=*/true, unused)) {
        return false;
    }
    SilenceForAd();
    Unschedule(&GameViewController::PlayWinSong);
    return true;
}

void GameViewController::OnAdsDone() {
    // The slot is emptied before the action runs, so a second announcement cannot run it twice. It
    // is empty too when an ad was shown for something else, such as the coin video.
    if (const std::optional<PanelAction> action = std::exchange(m_pendingAdAction, std::nullopt)) {
        Run(*action);
    }
}

void GameViewController::Run(PanelAction action) {
    const int classicLevel = Model().GetArcadeModeManager()->GetCurrentLevel();
    // Both boards get the same level, so that a duel stays even.
    const auto startClassicAt = [this](int level) {
        for (const PlayerSide& player : Players()) {
            player.model->GetArcadeModeManager()->SetCurrentLevel(level);
        }
    };
    switch (action) {
        case PanelAction::GreenRetry:
            // From classic level 25 a green retry starts at 19, while from 12 it starts at 12
            // again. The plain retry, offered beside Continue after a win, keeps the level as it
            // is.
            if (Mode().classic && classicLevel > kLastClassicStartLevel) {
                startClassicAt(kLastClassicStartLevel);
            }
            RetryLevel();
            break;
        case PanelAction::PlainRetry:
            RetryLevel();
            break;
        case PanelAction::Continue:
            if (Mode().classic) {
                // Classic play goes on in place, from 12 to 13, without asking for a life. Other
                // modes leave the screen, and the event asks for the next level to be selected.
                startClassicAt(classicLevel + 1);
                ResetLevel(/*reload=*/true);
            } else {
                SendEvent(events::kSelectNextLevel);
                ExitLevelAction();
            }
            break;
        case PanelAction::Back:
            ExitLevelAction();
            break;
    }
}

void GameViewController::RetryLevel() {
    AudioManager::FeedbackAction("light");
    // A life may have come due while the map, which keeps the clock, was covered.
    SendEvent(events::kTickClockOnce);
    if (inventory::Lives() > 0 || Mode().arcade) {
        ResetLevel(/*reload=*/true);
    } else {
        // Nothing is reset here, so the end panel and its result stay up behind the offer.
        m_endPanel.SetOutOfLivesVisible(true);
        ShowHeartIapScreenAction();
    }
}

// With reload the level is loaded and started again; without it the screen is just cleared, for
// use when another scene takes over. The winner and the panel flag must go, or OnGameWon would
// ignore the next win.
void GameViewController::ResetLevel(bool reload) {
    m_winner = nullptr;
    m_winPanelShown = false;
    m_pendingAdAction.reset();
    m_tutorialTapPending = false;
    m_menuPrompt->Reset();
    m_adsManager->SetRewardIsRevive(false);

    for (PlayerSide& player : Players()) {
        // The level id is carried across the data reset, because LoadLevel is not told which level
        // to load.
        const int level = player.model->GetCurrentLevelid();
        player.model->ResetScoreAndObjectivesData();
        player.model->SetCurrentLevelid(level);
        player.controller->Reset(/*resetGrid=*/true);
        player.finished = false;
        player.hud.GetMovesLabel()->SetText("0");
        player.hud.GetScoreLabel()->SetText("0");
    }
    m_messagePanel.HideSpinner();
    m_endPanel.Hide();
    m_endPanel.SetButtonsEnabled(true);
    ShowDarkBg(false);
    banner::ApplyInPlayRule();

    if (reload) {
        MultiplayerLocal::GetInstance()->ResetQueues();
        // Player 1 has to load first, as the order of the span ensures, because player 2's load
        // reads from player 1's model.
        for (const PlayerSide& player : Players()) {
            // Player 2 takes player 1's seed, and so gets the same board.
            player.model->LoadLevel(/*starterPowerUp=*/0, player.number == 1 ? 0 : Model().GetLastTime());
        }
        ExitGamePlay();
        EnterGameplay(/*nextSong=*/false);
    }
}

void GameViewController::ExitLevelAction() {
    Unschedule(&GameViewController::PlayWinSong);
    // The panel's text and its exit question are read before ResetLevel hides the panel.
    SendEvent(events::kAnalyticsGamePromptButtonPressed, m_endPanel.GetSecondText());
    if (m_endPanel.ShowsExitQuestion() && !ZoUtils::IsComputer()) {
        SendEvent(events::kExitLevel);
    }
    const SceneAccessor* scenes = SceneAccessor::GetInstance();
    Stage().PushScene(Mode().arcade ? scenes->GetMainMenu() : scenes->GetLevelSelectionScreenViewControllerScene());
    ResetLevel(/*reload=*/false);
}

void GameViewController::ExitLevelWithPrompt() {
    // A player who is still in the game but shows no pair is waiting for blocks to settle. On a
    // computer that holds the question back; a finished player's missing pair does not.
    const auto isSettling = [](const PlayerSide& player) {
        return !player.finished && !player.controller->IsPairVisible();
    };
    if (m_menuPrompt->IsVisible() || IsStoreOpen() ||
        (ZoUtils::IsComputer() && std::ranges::any_of(Players(), isSettling))) {
        return;
    }
    AudioManager::FeedbackAction("light");
    SendEvent(events::kAnalyticsExitButtonPressed, Mode().arcade ? "GameScreenArcade" : "GameScreenNormal");
    m_endPanel.ShowExitQuestion(TextOf(Mode().arcade ? "GameExitArcadeText" : "GameExitTextPc"));
    OpenEndPanel(kChoicesBeforeExit);
    // The hand shows at once here, whereas after a win or a loss DelayHand holds it back for a
    // moment.
    m_endPanel.SetHandVisible(ZoUtils::IsComputer());
}

void GameViewController::StayInLevel() {
    m_endPanel.Hide();
    m_messagePanel.HideLoadingAd();
    ShowDarkBg(false);
    banner::ApplyInPlayRule();
    // Comes last, because ResumePlay keeps the controllers stopped while a panel holds them.
    ResumePlay(/*showPairs=*/true);
}

}  // namespace crumb
