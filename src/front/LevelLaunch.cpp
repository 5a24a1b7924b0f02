#include "front/LevelLaunch.h"

#include "board/GameModel.h"
#include "board/ModelAccessor.h"
#include "board/MultiplayerLocal.h"
#include "foundation/SceneAccessor.h"
#include "foundation/ZoUtils.h"
#include "game_screen/GameViewController.h"

namespace crumb {

std::vector<GameModel*> ModelsInPlay() {
    std::vector<GameModel*> models{ModelAccessor::GetInstance()->GetGameModel(1)};
    if (MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        models.push_back(ModelAccessor::GetInstance()->GetGameModel(2));
    }
    return models;
}

void ChooseBoard(int level, bool arcade) {
    const LevelTextFile file = ZoUtils::LoadLevelTextFile(level);
    for (GameModel* model : ModelsInPlay()) {
        model->SetArcadeMode(arcade);
        model->SetCurrentLevelTextFile(file);
        model->SetCurrentLevelid(level);
    }
}

void PushGameScreen() {
    SceneAccessor::PushOrCreate(SceneAccessor::GetInstance()->GetGameViewControllerScene(),
                                GameViewController::createScene);
}

void LayOutBoards(int starterPowerUp) {
    // Seed 0 has player 1's model take one from the clock, which may have moved on by the time that player 2's loads.
    std::int64_t seed = 0;
    for (GameModel* model : ModelsInPlay()) {
        model->LoadLevel(starterPowerUp, seed);
        seed = model->GetLastTime();
    }
}

}  // namespace crumb
