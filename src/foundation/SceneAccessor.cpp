/*
 * Hands out the shared SceneAccessor and pushes a registered scene or a newly built one;
 * PushOrCreate doesn't register what the factory returns, so that is left to others.
 */
#include "foundation/SceneAccessor.h"

#include "engine/Engine.h"

namespace crumb {

std::unique_ptr<SceneAccessor> SceneAccessor::s_pDataModel;

SceneAccessor* SceneAccessor::GetInstance() {
    return InstanceForThisRun(s_pDataModel, std::make_unique<SceneAccessor>);
}

void SceneAccessor::PushOrCreate(Scene* registered, Ref<Scene> (*factory)()) {
    if (registered) {
        Stage().PushScene(registered);
    } else {
        Stage().PushScene(factory());
    }
}

}  // namespace crumb
