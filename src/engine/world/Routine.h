#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace vantor::engine {

struct NextFrameWait {};
inline constexpr NextFrameWait NextFrame;

/// A wait on the frame clock. It always takes at least one frame.
struct Seconds {
    explicit Seconds(float seconds) : length(seconds) {}
    float length;
};

/// Work spread over frames, written as a coroutine:
///
///     co_yield NextFrame;    co_yield Seconds(0.5f);    co_yield std::move(child);
///
/// Nothing runs until the first Resume. A child starts at once, and its parent goes on as soon as it ends.
/// Dropping a routine abandons it and runs the destructors of its locals. Take parameters by value, and make
/// each wait a statement of its own on a named value: g++ 12 miscompiles temporaries in a waited expression.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Without a constructor this is an aggregate, which g++ would fill from the routine's own arguments.
        promise_type() {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextFrameWait) { return {}; }
        std::suspend_always yield_value(Seconds wait);
        std::suspend_always yield_value(Routine&& routine);
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        double wakeTime = 0;
        std::unique_ptr<Routine> child;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(mCoroutine, other.mCoroutine);
        return *this;
    }
    ~Routine() {
        if (mCoroutine)
            mCoroutine.destroy();
    }

    /// Runs up to the next wait, unless the current one is not over. False once the routine has ended. What the
    /// routine or a child throws comes out here; the routine must then be dropped.
    bool Resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}

    std::coroutine_handle<promise_type> mCoroutine;
};

} // namespace vantor::engine
