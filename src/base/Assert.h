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

namespace vantor {

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line) noexcept;

// Two helpers for contracts that a single condition cannot state. Where the assertions are off they are empty.
//
// NoScriptsHere marks the stretch of code for which it lives as one in which no script may run: a frame phase that
// says so, or the hold of a lock that other threads wait on. The script host asserts that none is open on its thread.
//
// NotReentered catches a function that is entered again before it has returned. The function's owner keeps an
// EntryFlag; each entry holds a NotReentered on it for as long as it runs, which reports the caller's file and line.

#if VANTOR_ASSERTIONS

inline constexpr bool kAssertions = true;

class [[nodiscard]] NoScriptsHere {
public:
    NoScriptsHere() noexcept { ++sOpen; }
    ~NoScriptsHere() { --sOpen; }
    NoScriptsHere(const NoScriptsHere&) = delete;
    NoScriptsHere& operator=(const NoScriptsHere&) = delete;

    static bool AreAnyOpen() noexcept { return sOpen > 0; }

private:
    static thread_local inline int sOpen = 0;
};

class EntryFlag {
    friend class NotReentered;
    bool mEntered = false;
};

class [[nodiscard]] NotReentered {
public:
    // The file and line are the caller's: these builtins, unlike std::source_location, every supported compiler has.
    explicit NotReentered(EntryFlag& flag, const char* file = __builtin_FILE(), int line = __builtin_LINE()) noexcept
        : mFlag(flag) {
        if (mFlag.mEntered)
            FailAssertion("not re-entered", file, line);
        mFlag.mEntered = true;
    }
    ~NotReentered() { mFlag.mEntered = false; }
    NotReentered(const NotReentered&) = delete;
    NotReentered& operator=(const NotReentered&) = delete;

private:
    EntryFlag& mFlag;
};

#else

inline constexpr bool kAssertions = false;

class [[nodiscard]] NoScriptsHere {
public:
    NoScriptsHere() noexcept {}
    NoScriptsHere(const NoScriptsHere&) = delete;
    NoScriptsHere& operator=(const NoScriptsHere&) = delete;

    static bool AreAnyOpen() noexcept { return false; }
};

class EntryFlag {};

class [[nodiscard]] NotReentered {
public:
    explicit NotReentered(EntryFlag&) noexcept {}
    NotReentered(const NotReentered&) = delete;
    NotReentered& operator=(const NotReentered&) = delete;
};

#endif

} // namespace vantor
