/*
 * Gives access to the shared two-player state, passing InstanceForThisRun the function that makes
 * it.
 */
#include "board/MultiplayerLocal.h"

#include "engine/Engine.h"

namespace crumb {

std::unique_ptr<MultiplayerLocal> MultiplayerLocal::s_pDataModel;

MultiplayerLocal* MultiplayerLocal::GetInstance() {
    return InstanceForThisRun(s_pDataModel, std::make_unique<MultiplayerLocal>);
}

}  // namespace crumb
