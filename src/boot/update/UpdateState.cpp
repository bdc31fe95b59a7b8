#include "boot/update/UpdateState.h"

#include "base/Log.h"
#include "core/AppInterface.h"

namespace vantor {

void UpdateState::StateEnter() {
    Log::Info("VantorClient {} Enter!", mClassName);
    OnEnter();
}

void UpdateState::StateQuit() {
    if (mRoutine != engine::RoutineId::None)
        AppInterface::StopCoroutine(std::exchange(mRoutine, engine::RoutineId::None));
    OnQuit();
}

void UpdateState::Run(engine::Routine routine) {
    mRoutine = AppInterface::StartCoroutine(std::move(routine));
}

} // namespace vantor
