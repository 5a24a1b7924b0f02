/*
 * Runs the boards of one or two players in a single physics world. The constructor adds player 1
 * with ticking switched off, and StartPlay switches it on once a level is loaded. From then on
 * each frame takes input, steps the world and ticks the objects, in that order.
 */
#include "support/BoardScreen.h"

#include "board/ModelAccessor.h"
#include "engine/resources/PhysicsShapeCache.h"
#include "play/TutorialManager.h"

namespace crumb {

Ref<Scene> BoardScreen::createScene() {
    Ref<Scene> scene = Scene::create();
    scene->AddChild(std::make_shared<BoardScreen>());
    return scene;
}

BoardScreen::BoardScreen() {
    PhysicsShapeCache::GetInstance()->AddShapesFromFile("shapedefs.plist");
    // Box2D stops simulating bodies that have come to rest, unless sleeping is switched off.
    m_world.SetAllowSleeping(false);
    Schedule(&BoardScreen::Tick);
    AddPlayer();
}

void BoardScreen::AddPlayer() {
    // Numbers follow the order of adding, which is why Controller looks up number - 1.
    const int number = static_cast<int>(m_players.size()) + 1;
    GameModel* model = ModelAccessor::GetInstance()->GetGameModel(number);
    model->InitQuads(*this, m_world, /*preload=*/number == 1);
    QuadsController* controller =
        AddChild(QuadsController::create(QuadsController::CreatePair(*this, number, m_world), number), /*z=*/1);
    controller->ToggleTickState(false);
    controller->GetTutorialManager()->CreateTutorialButtons();
    model->GetArcadeModeManager()->SetQuadsController(controller);

    // The pair's own blocks are not among the model's cells, so they are added to get their ticks
    // too.
    QuadList objects = model->GetCells();
    std::ranges::copy(controller->GetUserControlledQuads(), std::back_inserter(objects));
    m_players.push_back({model, controller, std::move(objects)});
}

void BoardScreen::AddSecondPlayer() {
    MultiplayerLocal::GetInstance()->SetMultiplayerActive(true);
    AddPlayer();
}

void BoardScreen::RemoveSecondPlayer() {
    MultiplayerLocal::GetInstance()->SetMultiplayerActive(false);
    // The controller and the player's entry go before the model, because the entry holds plain
    // pointers to the model and its cells.
    Controller(2).TakeDown();
    m_players.pop_back();
    ModelAccessor::GetInstance()->DestroyP2GameModel();
}

void BoardScreen::StartPlay() {
    MultiplayerLocal::GetInstance()->ResetQueues();
    for (const Player& player : m_players) {
        TutorialManager& tutorial = *player.controller->GetTutorialManager();
        tutorial.SetTutorialState(TutorialEnded, /*notify=*/false);
        tutorial.SetVisible(false);
        // The grid is kept here, since it already holds the loaded level.
        player.controller->Reset(/*resetGrid=*/false);
        for (Quad* cell : player.model->GetCells()) {
            cell->SetupIceBlock();
            cell->SetupChameleonBlock();
            cell->SetupBackgroundSprite();
        }
        player.model->PositionQuadsLabels();
        player.controller->ToggleTickState(true);
    }
}

void BoardScreen::Tick(float dt) {
    for (const Player& player : m_players) {
        if (ZoUtils::IsComputer()) {
            player.controller->HandleInputEvent(ZoUtils::CheckInputs(player.model->GetPlayerNumber()));
        }
    }
    // The world is shared, so it is stepped once a frame, outside the loops; a step for each
    // player would double the speed of time with two.
    m_world.Step(dt, /*velocityIterations=*/4, /*positionIterations=*/1);
    for (const Player& player : m_players) {
        for (Quad* object : player.objects) {
            object->tick(dt);
        }
    }
}

}  // namespace crumb
