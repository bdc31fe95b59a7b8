/*
 * Steps a coroutine from wait to wait, running the innermost child first.
 */
#include "engine/world/Routine.h"

#include "engine/world/Time.h"

namespace vantor::engine {

std::suspend_always Routine::promise_type::yield_value(Seconds wait) {
    wakeTime = Time::GetTime() + wait.length;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& routine) {
    child = std::make_unique<Routine>(std::move(routine));
    return {};
}

bool Routine::Resume() {
    if (!mCoroutine || mCoroutine.done())
        return false;
    promise_type& promise = mCoroutine.promise();
    if (!Time::HasReached(promise.wakeTime))
        return true;
    // A child that is still waiting holds up its parent. Once it ends the parent resumes, and if
    // that yields another child, the loop starts it in the same call. A child's exception leaves
    // here without resuming the parent.
    do {
        if (promise.child && promise.child->Resume())
            return true;
        promise.child.reset();
        mCoroutine.resume();
        if (promise.failure)
            std::rethrow_exception(promise.failure);
    } while (promise.child);
    return !mCoroutine.done();
}

} // namespace vantor::engine
