#pragma once

#include "engine/world/Routine.h"

namespace vantor {

/// A routine in the hands of a script, which calls Resume once a frame until it answers false. Dropping it abandons
/// the routine.
class ScriptRoutine {
public:
    explicit ScriptRoutine(engine::Routine routine) : mRoutine(std::move(routine)) {}

    /// Passes on what the routine throws, which ends it. Throws Error if called from inside the routine.
    bool Resume();

private:
    engine::Routine mRoutine;
    bool mIsRunning = false;
};

} // namespace vantor
