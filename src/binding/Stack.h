#pragma once

// The Lua C interface, and what every host function needs on top of it.
//
// Lua is built as C++ here: its errors are exceptions and run destructors. Never catch (...) around a Lua call.

#include "base/Assert.h"
#include "base/Error.h"

#include <lua.hpp>

#include <exception>
#include <string>
#include <string_view>

namespace vantor::binding {

/// A script passed a bad value at a stack position; it hears which argument that was.
class ArgumentError : public Error {
public:
    ArgumentError(int index, std::string_view problem) : Error("{}", problem), Index(index) {}

    int Index;
};

/// Where the assertions are on, checks that a function leaves the stack as its contract says: `change` values more
/// than it found (fewer, if negative) when its scope ends. A host function states what it returns through Returns,
/// since its results are all that it may leave above its arguments. A Lua error or an exception that ends the scope
/// is not checked: unwinding the stack is then Lua's affair. Elsewhere it is empty and costs nothing.
///
/// Both counts are exact: LUA_MULTRET, which lets a call leave as many results as it likes, is no count, and since it
/// equals a change of -1 the guard of a call states its results at compile time (PushAndCall).
#if VANTOR_ASSERTIONS
class [[nodiscard]] StackGuard {
public:
    /// The file and line default to the caller's.
    explicit StackGuard(lua_State* lua, int change = 0, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE())
        : mLua(lua), mExpected(lua_gettop(lua) + change), mUnwinding(std::uncaught_exceptions()), mFile(file),
          mLine(line) {}
    ~StackGuard() {
        if (std::uncaught_exceptions() == mUnwinding && lua_gettop(mLua) != mExpected)
            FailAssertion("the Lua stack is left as the function's contract says", mFile, mLine);
    }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

    int Returns(int results) {
        if (results < 0)
            FailAssertion("a host function returns a count of results", mFile, mLine);
        mExpected += results;
        return results;
    }

private:
    lua_State* mLua;
    int mExpected;
    int mUnwinding;
    const char* mFile;
    int mLine;
};
#else
class [[nodiscard]] StackGuard {
public:
    explicit StackGuard(lua_State*, int = 0) {}
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

    int Returns(int results) const { return results; }
};
#endif

/// What messages call the kind of the value at `index`: the class of an object, else the name of its Lua type.
std::string KindOf(lua_State* lua, int index);

/// Throws ArgumentError: "<expected> expected, got <what is there>".
[[noreturn]] void FailKind(lua_State* lua, int index, std::string_view expected);

/// Raises the error that scripts get when no form of an overloaded function fits their arguments. It names the
/// function and the kinds of the arguments that it was given, since those are what the script has to change.
[[noreturn]] void FailOverload(lua_State* lua);

/// Raises the script error for an exception that a host function threw: an ArgumentError names its argument.
[[noreturn]] void RaiseFailure(lua_State* lua, const std::exception& failure);

/// Runs a host function, and turns a std::exception into a script error. The function is called directly, so that a
/// small one is inlined into it.
template <lua_CFunction Function>
int Shielded(lua_State* lua) {
    try {
        return Function(lua);
    } catch (const std::exception& failure) {
        RaiseFailure(lua, failure);
    }
}

/// The value must be a string, and must stay on the stack while the view is used.
inline std::string_view ViewString(lua_State* lua, int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return {text, size};
}

inline void PushString(lua_State* lua, std::string_view text) {
    const StackGuard stack(lua, 1);
    lua_pushlstring(lua, text.data(), text.size());
}

/// Every full userdata of ours opens with one of these. Scripts cannot write to a userdata and those of Lua's own
/// libraries open with a pointer, so the tag tells them apart without a look at the metatable. A light userdata is
/// never read: through the debug library a script can reach the addresses that the binding keeps as keys, and one of
/// them may name an object that is gone.
enum class Tag : std::uint64_t {
    EngineObject = 0xFA17'0B1E'C700'0001,
    PlainObject = 0xFA17'0B1E'C700'0002,
    Bytes = 0xFA17'0B1E'C700'0003,
};

/// The memory of a full userdata as a Box if it is one, else null.
template <class Box>
Box* AsBox(void* memory) {
    return memory && *static_cast<const Tag*>(memory) == Box::kTag ? static_cast<Box*>(memory) : nullptr;
}

/// The userdata at `index` if it is a Box, else null.
template <class Box>
Box* ToBox(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TUSERDATA ? AsBox<Box>(lua_touserdata(lua, index)) : nullptr;
}

} // namespace vantor::binding
