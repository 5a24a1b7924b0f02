/*
 * Builds each model on its first request and hands out a plain pointer, which dangles once
 * DestroyP2GameModel has dropped the second model.
 */
#include "board/ModelAccessor.h"

#include "engine/Engine.h"

namespace crumb {

std::unique_ptr<ModelAccessor> ModelAccessor::s_pDataModel;

ModelAccessor* ModelAccessor::GetInstance() {
    return InstanceForThisRun(s_pDataModel, std::make_unique<ModelAccessor>);
}

GameModel* ModelAccessor::GetGameModel(int player) {
    std::unique_ptr<GameModel>& model = player == 1 ? m_firstModel : m_secondModel;
    if (!model) {
        model = std::make_unique<GameModel>(player);
    }
    return model.get();
}

}  // namespace crumb
