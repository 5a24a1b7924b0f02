#include <algorithm>

#include "foundation/Events.h"
#include "game_screen/GameViewController.h"
#include "overlays/FoodStyleChoices.h"

namespace crumb {
namespace {

constexpr int kInstructionRow = 12;
/// This level's lesson is played with a standing pair.
constexpr int kStandingPairLevel = 2;

/// Centres what a label shows on the point: the spaces that end its text do not count.
void PlaceShownTextAt(Label& label, Vec2 point) {
    label.SetPosition(point + Vec2((label.Width() - label.GetShownWidth()) / 2, 0));
}

}  // namespace

void GameViewController::SetupUi(float) {
    MultiplayerLocal::GetInstance()->ResetQueues();
    if (MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        InitGameModelQuads(2);
    } else {
        RemoveSecondBoard();
    }

    SetUpHud();
    m_intro.Start(Mode());
    for (const PlayerSide& player : Players()) {
        player.model->PositionQuadsLabels();
        player.controller->SetVisible(false);
        SetUpLesson(player);
    }
    // After all the lessons: the end of one sets every controller going.
    for (const PlayerSide& player : Players()) {
        player.controller->Reset(/*resetGrid=*/false);
        for (Quad* cell : player.model->GetCells()) {
            cell->SetupIceBlock();
            cell->SetupChameleonBlock();
            cell->SetupBackgroundSprite();
        }
    }
    m_shake.ResetShakeVars();
    m_helperBar.SetUpForLevel();
    RefreshHelperBar();
    SendEvent(events::kDestroyFlyingChickens);

    ApplyFoodStyle(SelectedFoodStyle());
    m_background.SetUp(/*visible=*/Model().GetQuadsSpriteId() != FoodStyleNeon);
    if (IsBuyLessonDue()) {
        for (const PlayerSide& player : Players()) {
            player.model->SetLocalZOrderOfAllQuads(screen_z::kBehindDimmer, screen_z::kBehindDimmer);
        }
    }
}

void GameViewController::SetUpHud() {
    const GameMode mode = Mode();
    for (PlayerSide& player : m_players) {
        // Player 2's HUD stays hidden with one player, who has no second board.
        const Rect board = player.model ? PlayfieldBox(*player.model) : PlayfieldBox();
        player.hud.SetUpForLevel(mode, board);
        const PlateRoom room{.under = player.hud.GetPlaceUnderMoves(),
                             .plate = player.hud.GetMovesPlateBox(),
                             .freeUntil = player.hud.GetNextPairLeft(),
                             .boardTop = board.Top()};
        player.objectives.SetUpForLevel(Model(), mode, room);
    }
    for (PlayerSide& player : Players()) {
        player.hud.PlaceHeightMarker(OnScreen(player.CellPosition(kHighestAllowedRow, kMiddleColumn)),
                                     m_boardLayer->GetScale());
    }

    // The controls are explained in the first game for two only, each player's under the middle of their board.
    SetAllVisible({m_controlsLabels[0], m_controlsLabels[1]}, mode.twoPlayers && m_showControlsHelp);
    m_showControlsHelp = m_showControlsHelp && !mode.twoPlayers;
    for (const PlayerSide& player : Players()) {
        Label& controls = *m_controlsLabels[player.number - 1];
        PlaceShownTextAt(controls, {OnScreen(player.CellPosition(0, kMiddleColumn)).x, controls.Y()});
    }

    m_exitButton->SetVisible(false);
    m_endPanel.SetHandVisible(false);
    m_endPanel.HideUnlockLabel();
    m_endPanel.HideExitQuestion();
}

void GameViewController::SetUpLesson(const PlayerSide& player) {
    TutorialManager& tutorial = player.Tutorial();
    // On a tablet the pause button may hang into the instruction's row, and the instruction then stands under it,
    // clear of it even as it pulses; beside the board the button leaves the row free.
    const Vec2 cell = player.CellPosition(kInstructionRow, kMiddleColumn);
    const bool overBoard = m_topButtons.StandsOverBoard(PlayfieldBox());
    const float underPause = OnBoard({0, m_pauseButton->GetScreenBox().Bottom()}).y - tutorial.GetInstructionReach();
    tutorial.SetupTutorialUi({cell.x, overBoard ? std::min(cell.y, underPause) : cell.y});
    tutorial.CreateTutorialButtons();
    tutorial.ResetScale(/*countCycle=*/false);
    tutorial.SetScale(0);

    if (!TutorialManager::LevelHasLesson(LevelId())) {
        tutorial.SetTutorialState(TutorialEnded, /*notify=*/false);
        tutorial.SetVisible(false);
        for (Sprite* ghost : tutorial.GetGhostQuadsSprites()) {
            ghost->SetVisible(false);
        }
        return;
    }
    tutorial.SetVisible(true);
    tutorial.SetupTutorialForLevel(player.model->GetCurrentLevelid());
    // There are no helpers to buy in the computer variant.
    if (ZoUtils::IsComputer() && LevelId() == kBuyLessonLevel) {
        tutorial.EndTutorial(/*skipped=*/true, /*notify=*/false);
    }
}

void GameViewController::ApplyFoodStyle(int style) {
    Model().ChangeQuadsSpriteId(style);
    for (Quad* block : FirstPlayer().controller->GetUserControlledQuads()) {
        block->SetSpriteNameExtension(Model().GetQuadsSpriteNameExtension());
        block->SetQuadColor(block->GetQuadColor());
    }
}

void GameViewController::HackQuadsRotate() {
    FirstPlayer().controller->RotateUserControlledQuads(nullptr, /*fromTouch=*/false, /*fromKey=*/false);
}

void GameViewController::StartPlay() {
    const TutorialState state = Tutorial().GetTutorialState();
    if (LevelId() == kStandingPairLevel) {
        HackQuadsRotate();
    }
    if (state == SwipeLeft) {
        FirstPlayer().controller->SetPairVisible(true);
    }
    m_exitButton->SetVisible(!Tutorial().IsVisible());

    // The pair stays put while a lesson waits for the player's first moves or for Next.
    const bool inLesson = Tutorial().GetInitialized();
    const bool pairMayFall = !inLesson || state == TutorialEnded || (LevelId() == 1 && state > TapToRotate);
    for (const PlayerSide& player : Players()) {
        player.controller->SetVisible(true);
        if (pairMayFall) {
            player.controller->ToggleTickState(true);
            player.Tutorial().ResetScale(/*countCycle=*/false);
        }
        if (inLesson) {
            player.Tutorial().ToggleTickState(true);
        }
    }
}

}  // namespace crumb
