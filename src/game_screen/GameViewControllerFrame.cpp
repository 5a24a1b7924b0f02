#include <box2d/b2_body.h>

#include <glm/trigonometric.hpp>
#include <utility>

#include "economy/AdsManager.h"
#include "economy/Banner.h"
#include "economy/Inventory.h"
#include "economy/ZoOfflineClockTimer.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "game_screen/GameViewController.h"
#include "overlays/MenuPrompt.h"
#include "overlays/PauseScreenViewController.h"

namespace crumb {
namespace {

constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 1;
/// With no more moves than these, the helpers draw attention to themselves.
constexpr int kFewMoves = 5;
/// The screen is pushed before the level is loaded, and the cells' sprites take a frame to reach their places.
constexpr float kSetupDelay = 0.01f;

/// Closing the app during a level costs a life, which the map takes on its next visit.
void MarkLevelAsStarted() {
    Store().SetBool(keys::kWasLastInGameScreen, true);
    if (inventory::Lives() == inventory::kMaxLives) {
        ZoOfflineClockTimer::StoreStartAsNow(ClockLives);
    }
}

}  // namespace

void GameViewController::tick(float dt) {
    if (ZoUtils::IsComputer()) {
        PollControllers();
    }
    StepPhysics(dt);
    m_bouncer.AnimateBounceNodes();
    for (const PlayerSide& player : m_players) {
        for (GameObject* object : player.gameObjects) {
            object->tick(dt);
        }
    }
    m_adsManager->Tick(dt);
    if (m_intro.Advance()) {
        StartPlay();
    }
    if (Model().GetMovesLeft() <= kFewMoves) {
        m_helperBar.Pulse();
    }
    m_messagePanel.TurnSpinner(dt);
    m_shake.ShakeGame();
    m_background.Animate(dt);
}

void GameViewController::PollControllers() {
    for (const PlayerSide& player : Players()) {
        const std::vector<std::string> queued = ZoUtils::CheckInputs(player.number);
        if (player.number == 1) {
            HandleInputEvent(queued);
        }
        player.controller->HandleInputEvent(queued);
    }
}

void GameViewController::StepPhysics(float dt) {
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
        if (GameObject* object = GameObject::OfBody(*body)) {
            object->SetPosition(Vec2(body->GetPosition().x, body->GetPosition().y) * kPointsPerMetre);
            object->SetRotation(-glm::degrees(body->GetAngle()));
        }
    }
}

void GameViewController::OnEnter() {
    AudioManager::FeedbackAction("light");
    Layer::OnEnter();
    EnterGameplay(/*nextSong=*/true);
}

void GameViewController::OnExit() {
    AudioManager::FeedbackAction("light");
    Layer::OnExit();
    ExitGamePlay();
}

void GameViewController::EnterGameplay(bool nextSong) {
    AudioManager* audio = AudioManager::GetInstance();
    banner::ApplyInPlayRule();
    if (std::exchange(m_coveredByPushedScene, false)) {
        audio->ResumeAllAudio();
        if (m_pendingAdAction) {
            SendEvent(events::kAdsDone);
        }
        return;
    }

    for (const PlayerSide& player : Players()) {
        const GameModel& model = *player.model;
        const int shown = Mode().arcade ? model.GetArcadeModeManager()->GetCurrentLevel() + 1 : model.GetMovesLeft();
        player.hud.GetMovesLabel()->SetText(ZoUtils::to_string(shown));
    }
    ScheduleOnce(&GameViewController::SetupUi, kSetupDelay);
    if (nextSong) {
        audio->PlayNextSong();
    } else {
        audio->PlaySameSong();
    }
    if (!Mode().arcade && !ZoUtils::IsComputer()) {
        MarkLevelAsStarted();
    }
    for (const Ref<Node>& child : GetChildren()) {
        if (child->GetName() == kFireworksName || child->GetName() == kCoinsName) {
            child->SetVisible(false);
        }
    }
}

void GameViewController::ExitGamePlay() {
    AudioManager* audio = AudioManager::GetInstance();
    m_endPanel.HideUnlockIcon();
    if (m_coveredByPushedScene) {
        audio->PauseAllAudio();
        return;
    }
    audio->StopAllAudio();
    if (Tutorial().GetInitialized()) {
        Tutorial().ToggleTickState(false);
    }
    m_bouncer.EndAll();
    m_menuPrompt->SetMenuPromptState(StartLevel);
    audio->PlayThisSong("Level_Select_Song", /*loop=*/true);
}

void GameViewController::Pause() {
    banner::ShowAlways();
    CoverWith(PauseScreenViewController::createScene(m_topButtons.GetPlaces()));
}

void GameViewController::CoverWith(Ref<Scene> scene) {
    m_coveredByPushedScene = true;
    Stage().PushScene(std::move(scene));
}

void GameViewController::HoldPlay(const PlayerSide& player) {
    player.controller->ToggleTickState(false);
    player.controller->SetPairVisible(false);
}

void GameViewController::HoldPlay() {
    for (const PlayerSide& player : Players()) {
        HoldPlay(player);
    }
}

void GameViewController::ResumePlay(bool showPairs) {
    if (m_endPanel.ShowsResult() || m_endPanel.ShowsExitQuestion() || m_menuPrompt->IsVisible()) {
        return;
    }
    for (const PlayerSide& player : Players()) {
        if (player.finished) {
            continue;
        }
        player.controller->ToggleTickState(true);
        // On a board that is still settling, it is the end of the chain that brings the pair back. So it is too for the
        // pair that the first lesson hands over before the board has ever settled, once the lesson is skipped.
        const bool inPlay = player.controller->IsPairInPlay();
        if (showPairs || !inPlay) {
            player.controller->SetPairVisible(inPlay);
        }
    }
}

void GameViewController::ShowDarkBg(bool show) {
    for (const PlayerSide& player : Players()) {
        // Player 1's dimmer covers both boards. Player 2's is there to keep that pair from turning.
        const int opacity = player.number == 1 ? 255 : 1;
        player.controller->GetDarkBg()->SetVisible(show);
        player.controller->GetDarkBg()->SetOpacity(show ? opacity : 0);
        if (show) {
            player.model->SetLocalZOrderOfAllQuads(screen_z::kBehindDimmer, screen_z::kBehindDimmer);
        } else {
            player.model->ResetLocalZOrderOfAllQuads();
        }
    }
    m_helperBar.SetDimmed(show);
    if (!show) {
        m_endPanel.SetHandVisible(false);
        m_handDelayPending = false;
    }
}

}  // namespace crumb
