#pragma once

// VANTOR_ASSERT checks an invariant that only the framework's own code can break: a contract that a header states
// between two of its parts. It is on in the debug and sanitizer builds and compiles to nothing in a release, where
// its condition is not even evaluated, so it may cost what it likes. A failure prints the condition, the file and
// the line, and aborts.
//
// It is never the answer to input. Whatever comes from files, the network, the phone or the scripts can be wrong,
// and is refused with an Error as before; an assertion that fires always means a fault in this code.

#if VANTOR_ASSERTIONS
#define VANTOR_ASSERT(condition)                                                                                       \
    (static_cast<bool>(condition) ? static_cast<void>(0) : ::vantor::FailAssertion(#condition, __FILE__, __LINE__))
#else
#define VANTOR_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

#include <source_location>

namespace vantor {

#if VANTOR_ASSERTIONS
inline constexpr bool kAssertions = true;
#else
inline constexpr bool kAssertions = false;
#endif

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line) noexcept;

/// Where the assertions are on, marks the stretch of code for which it lives as one in which no script may run: a
/// frame phase that says so, or the hold of a lock that others wait on. The script host asserts that none is open
/// on its thread. Elsewhere it is empty.
class [[nodiscard]] NoScriptsHere {
public:
#if VANTOR_ASSERTIONS
    NoScriptsHere() noexcept {
        ++sOpen;
    }
    ~NoScriptsHere() {
        --sOpen;
    }
    static bool AreAnyOpen() noexcept {
        return sOpen > 0;
    }
#else
    NoScriptsHere() noexcept {}
    static bool AreAnyOpen() noexcept {
        return false;
    }
#endif
    NoScriptsHere(const NoScriptsHere&) = delete;
    NoScriptsHere& operator=(const NoScriptsHere&) = delete;

private:
#if VANTOR_ASSERTIONS
    static thread_local inline int sOpen = 0;
#endif
};

/// Where the assertions are on, catches a function that is entered again before it has returned. The function's
/// owner keeps a flag; each entry holds a check on it for as long as it runs. Elsewhere both are empty.
class EntryFlag {
#if VANTOR_ASSERTIONS
    friend class NotReentered;
    bool mEntered = false;
#endif
};

class [[nodiscard]] NotReentered {
public:
#if VANTOR_ASSERTIONS
    /// Asserts, with the caller's file and line, that the flag is down, and holds it up until the end of the scope.
    explicit NotReentered(EntryFlag& flag, std::source_location where = std::source_location::current()) noexcept
        : mFlag(flag) {
        if (mFlag.mEntered)
            FailAssertion("not re-entered", where.file_name(), static_cast<int>(where.line()));
        mFlag.mEntered = true;
    }
    ~NotReentered() {
        mFlag.mEntered = false;
    }
#else
    explicit NotReentered(EntryFlag&) noexcept {}
#endif
    NotReentered(const NotReentered&) = delete;
    NotReentered& operator=(const NotReentered&) = delete;

private:
#if VANTOR_ASSERTIONS
    EntryFlag& mFlag;
#endif
};

} // namespace vantor
