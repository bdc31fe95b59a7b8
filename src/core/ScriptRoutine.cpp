/*
 * Steps a routine once per call and drops it when it finishes or throws.
 */
#include "core/ScriptRoutine.h"

#include "base/Error.h"
#include "base/ScopeExit.h"

namespace vantor {

bool ScriptRoutine::Resume() {
    if (mIsRunning)
        throw Error("a routine cannot resume itself");
    mIsRunning = true;
    bool goesOn = false;
    // This runs on a throw too; goesOn is then still false, so the routine is released.
    const ScopeExit done([&] {
        mIsRunning = false;
        if (!goesOn)
            mRoutine = {};
    });
    goesOn = mRoutine.Resume();
    return goesOn;
}

} // namespace vantor
