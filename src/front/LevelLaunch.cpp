#include "front/LevelLaunch.h"

#include "board/GameModel.h"
#include "board/ModelAccessor.h"
#include "board/MultiplayerLocal.h"
#include "economy/Inventory.h"
#include "engine/core/Log.h"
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

bool IsPlayableLevel(int level) {
    const LevelTextFile lines = ZoUtils::LoadLevelTextFile(level);
    if (GameModel::IsPlayable(lines, /*arcade=*/level == kArcadeBoard)) {
        return true;
    }
    LogError(ZoUtils::LevelFileName(level) + " draws no board or asks for nothing: the level cannot be played");
    return false;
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
    bool starterPlaced = false;
    for (GameModel* model : ModelsInPlay()) {
        const bool placedHere = model->LoadLevel(starterPowerUp, seed);
        starterPlaced = starterPlaced || placedHere;
        seed = model->GetLastTime();
    }
    // The prompt took it from the stock when the level was confirmed; a board without room for it must not cost it.
    if (starterPowerUp > 0 && !starterPlaced) {
        inventory::AddPowerUps(starterPowerUp, 1);
    }
}

}  // namespace crumb
