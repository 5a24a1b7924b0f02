/*
 * Decides what the title screen's green buttons say and do in each state, and holds the actions
 * behind them. GetRoles works out a role for each row from the state, the arcade choices and the
 * number of players; ShowRoles puts the roles on the widgets, and EnterState also sets the small
 * buttons and the focus. Nothing refreshes the labels by itself, so an action that changes a
 * choice must call ShowRoles. Play leads to the level map, while LaunchArcadeMode goes straight to
 * a game.
 */
#include "board/ArcadeModeManager.h"
#include "board/GameModel.h"
#include "board/ModelAccessor.h"
#include "board/MultiplayerLocal.h"
#include "economy/Banner.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/GameSharing.h"
#include "foundation/SceneAccessor.h"
#include "foundation/ZoUtils.h"
#include "front/LevelLaunch.h"
#include "front/LevelSelectionScreenViewController.h"
#include "front/MainMenu.h"
#include "game_screen/GameViewController.h"
#include "overlays/SettingsScreenViewController.h"
#include "overlays/UnlocksScreenViewController.h"

namespace crumb {
namespace {

constexpr int kArcadeLevelCount = 20;

bool HasTwoPlayers() {
    return MultiplayerLocal::GetInstance()->GetMultiplayerActive();
}

}  // namespace

std::array<MainMenu::Role, MainMenu::kRowCount> MainMenu::GetRoles() const {
    const bool computer = ZoUtils::IsComputer();
    const Role unlocks{TextOf("UnlocksButtonText"), &MainMenu::Unlocks};
    const Role last = computer ? Role{TextOf("SettingsText"), &MainMenu::Settings}
                               : Role{TextOf("LeaderboardsButtonText"), &MainMenu::LeaderBoards};
    // With only two values, forward and back are the same switch, but the way back must be set for
    // the row to have arrows.
    const Role players{HasTwoPlayers() ? "2p" : "1p", &MainMenu::SetPlayerAmount, &MainMenu::SetPlayerAmount};

    switch (m_state) {
        case State::ArcadeChoice: {
            const Role start{TextOf("MenuPromptStartText"), &MainMenu::LaunchArcadeMode};
            const Role mode{m_classicMode ? "classic" : TextOf("NormalText"), &MainMenu::SetGameMode,
                            &MainMenu::SetGameMode};
            const Role level{"lvl " + ZoUtils::to_string(m_arcadeLevel), &MainMenu::SetArcadeLevel,
                             &MainMenu::SetArcadeLevelBack};
            // A phone has no row for players, so the level moves up to the second row and the
            // empty role hides the last.
            return {start, computer ? players : level, mode, computer ? level : Role{}};
        }
        case State::PlayerChoice:
            return {Role{TextOf("MenuPromptStartText"), &MainMenu::PlayButtonPressed}, players, unlocks, last};
        case State::QuitQuestion:
            // The rows not listed get empty roles, so ShowRoles hides the other three.
            return {Role{TextOf("YesText"), &MainMenu::TerminateGame}};
        case State::Main:
            break;
    }
    return {Role{TextOf("PlayButtonText"), &MainMenu::PlayButtonPressed},
            Role{TextOf("ArcadeButtonText"), &MainMenu::ArcadeMode}, unlocks, last};
}

void MainMenu::EnterState(State state) {
    m_state = state;
    ShowRoles();

    const bool quitting = state == State::QuitQuestion;
    m_quitLabel->SetVisible(quitting);
    m_closeButton->SetVisible(state != State::Main);
    // The quit question leaves the second row empty, and the close button takes its place. In the
    // other states it covers the spot of the achievements button.
    m_closeButton->SetPosition((quitting ? m_rows[1].button : m_achievementsButton)->GetPosition());
    SetAllVisible({m_settingsButton, m_achievementsButton, m_rateButton},
                  !ZoUtils::IsComputer() && state != State::ArcadeChoice);

    // Done last, because it asks whether the focused button is still visible in the new state. The
    // quit question puts the focus on the close button and not on Yes; otherwise a focus that is
    // still visible is kept, except on the way back to Main.
    if (quitting) {
        Focus(m_closeButton);
    } else if (state == State::Main || !m_focusedButton->IsVisible()) {
        Focus(m_rows.front().button);
    }
}

void MainMenu::ShowRoles() {
    const std::array roles = GetRoles();
    for (int i = 0; i < kRowCount; ++i) {
        const Row& row = m_rows[i];
        const Role& role = roles[i];
        SetAllVisible({row.button, row.label}, role.action != nullptr);
        row.label->SetText(role.text);
        row.button->SetCallback(CallbackFor(role.action));
        if (row.right.button) {
            SetAllVisible({row.right.button, row.left.button}, role.actionBack != nullptr);
            // The right arrow does the same as the button itself; only the left one uses the way
            // back.
            row.right.button->SetCallback(CallbackFor(role.action));
            row.left.button->SetCallback(CallbackFor(role.actionBack));
        }
    }
}

void MainMenu::PlayButtonPressed(MenuItem*) {
    // On a computer the first press only asks for the number of players. The Start button shown
    // then calls this method again, and the state lets it through to the map.
    if (ZoUtils::IsComputer() && m_state != State::PlayerChoice) {
        EnterState(State::PlayerChoice);
        return;
    }
    InitP2Quads();
    AudioManager::FeedbackAction("light");
    SceneAccessor::PushOrCreate(SceneAccessor::GetInstance()->GetLevelSelectionScreenViewControllerScene(),
                                LevelSelectionScreenViewController::CreateScene);
}

void MainMenu::ArcadeMode(MenuItem*) {
    if (m_hand && !ZoUtils::IsComputer()) {
        m_hand->SetVisible(false);
    }
    // Each visit to the arcade choice begins in normal mode, while m_arcadeLevel keeps the level
    // chosen last.
    m_classicMode = false;
    EnterState(State::ArcadeChoice);
}

void MainMenu::Unlocks(MenuItem*) {
    banner::Hide();
    Stage().PushScene(UnlocksScreenViewController::createScene());
}

void MainMenu::Settings(MenuItem*) {
    Stage().PushScene(SettingsScreenViewController::createScene());
}

// The panel holds the menu still behind it, so what was still coming into view would stay cut at the screen's edges.
void MainMenu::LeaderBoards(MenuItem*) {
    FinishEntrance();
    GameSharing::ShowLeaderboards(kAllLeaderboards);
}

void MainMenu::Achivments(MenuItem*) {
    AudioManager::FeedbackAction("light");
    FinishEntrance();
    GameSharing::ShowAchievementsUI();
}

void MainMenu::RateGame(MenuItem*) {
    ThisDevice().OpenLink(std::string(config::kStorePageLink));
}

void MainMenu::ResetMainMenu(MenuItem*) {
    // Going back to the main state also drops a second player chosen earlier, so the next visit
    // begins with one.
    MultiplayerLocal::GetInstance()->SetMultiplayerActive(false);
    EnterState(State::Main);
}

void MainMenu::TerminateGame(MenuItem*) {
    Engine::Get().Quit();
}

void MainMenu::SetArcadeLevel(MenuItem*) {
    // Wraps round at the end: 20 is followed by 1, and SetArcadeLevelBack goes from 1 to 20.
    m_arcadeLevel = m_arcadeLevel == kArcadeLevelCount ? 1 : m_arcadeLevel + 1;
    ShowRoles();
}

void MainMenu::SetArcadeLevelBack(MenuItem*) {
    m_arcadeLevel = m_arcadeLevel == 1 ? kArcadeLevelCount : m_arcadeLevel - 1;
    ShowRoles();
}

void MainMenu::SetGameMode(MenuItem*) {
    m_classicMode = !m_classicMode;
    ShowRoles();
}

void MainMenu::SetPlayerAmount(MenuItem*) {
    // The choice is kept in MultiplayerLocal and not in the menu; GetRoles reads it back from
    // there for the label.
    MultiplayerLocal::GetInstance()->SetMultiplayerActive(!HasTwoPlayers());
    ShowRoles();
}

void MainMenu::LaunchArcadeMode(MenuItem*) {
    // Once disarmed, the launch waits until OnEnter arms it. A board that cannot be played returns
    // before that, so Start can be pressed again.
    if (!m_arcadeLaunchArmed || !IsPlayableLevel(kArcadeBoard)) {
        return;
    }
    m_arcadeLaunchArmed = false;

    for (GameModel* model : ModelsInPlay()) {
        // The menu counts arcade levels from 1 and the manager is given them from 0, so "lvl 20"
        // is passed as 19.
        model->GetArcadeModeManager()->SetCurrentLevel(m_arcadeLevel - 1);
        model->SetClassicArcadeMode(m_classicMode);
    }
    ChooseBoard(kArcadeBoard, /*arcade=*/true);
    PushGameScreen();
    // Stands before LayOutBoards so that a second player's quads are there when the boards are
    // laid out.
    InitP2Quads();
    LayOutBoards(/*starterPowerUp=*/0);
    SendEvent(events::kAnalyticsArcadePressed);
}

/// A game screen that was built for one player has no second board yet.
void MainMenu::InitP2Quads() {
    const Scene* gameScene = SceneAccessor::GetInstance()->GetGameViewControllerScene();
    // Leaves early for one player, while there is no game scene, or once the second model has its
    // quads. Repeated calls therefore do not build a second board twice, and both Play and Start
    // can call it each time.
    if (!HasTwoPlayers() || !gameScene || !ModelAccessor::GetInstance()->GetGameModel(2)->GetQuads().empty()) {
        return;
    }
    for (const Ref<Node>& layer : gameScene->GetChildren()) {
        // The scene may hold other layers too, so the cast picks out the game screen and passes
        // over the rest.
        if (auto* gameScreen = dynamic_cast<GameViewController*>(layer.get())) {
            gameScreen->InitGameModelQuads(2);
        }
    }
}

}  // namespace crumb
