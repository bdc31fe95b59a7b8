#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Runs routines for code that cannot count on AppInterface having a host. They belong to an object of its own, which
/// is made at first use and outlives scene loads.
class CoroutineMgr {
public:
    static engine::RoutineId StartCoroutine(engine::Routine routine);
    static void StopCoroutine(engine::RoutineId id);
    static void StopAllCoroutines();

private:
    class CoroutineCore : public engine::Component {};

    static inline engine::Ref<CoroutineCore> sCore;
};

} // namespace vantor
