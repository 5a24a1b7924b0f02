#pragma once

#include <memory>

#include "board/GameModel.h"

namespace crumb {

/// Owns each player's model.
class ModelAccessor {
public:
    static ModelAccessor* GetInstance();

    /// Made on the first request. Any number but 1 gives the second model.
    GameModel* GetGameModel(int player);
    /// For when player 2's board has been taken down.
    void DestroyP2GameModel() { m_secondModel.reset(); }

private:
    static std::unique_ptr<ModelAccessor> s_pDataModel;

    std::unique_ptr<GameModel> m_firstModel;
    std::unique_ptr<GameModel> m_secondModel;
};

}  // namespace crumb
