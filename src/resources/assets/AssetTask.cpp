/*
 * Takes a task from waiting to running to finished, keeping the running count that all tasks
 * share.
 */
#include "resources/assets/AssetTask.h"

namespace vantor {

bool AssetTask::Update() {
    if (!mRunning) {
        if (sCurTaskNum < sMaxTaskNum && OnStart()) {
            mRunning = true;
            ++sCurTaskNum;
        }
        return false;
    }
    if (!OnUpdate())
        return false;
    mRunning = false;
    --sCurTaskNum;
    OnEnd();
    return true;
}

} // namespace vantor
