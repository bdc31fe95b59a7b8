/*
 * Keeps a script value alive from C++ by parking it in the Lua registry under an integer key,
 * which copies share through one anchor. Every use first locks the state, so a retired or closed
 * one reads as empty.
 */
#include "binding/LuaRef.h"

#include "binding/Stack.h"

namespace vantor::binding {

struct LuaRef::Anchor {
    Anchor(std::weak_ptr<LuaState> owner, int registryRef) : state(std::move(owner)), ref(registryRef) {}
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    ~Anchor() {
        // Once the state is being destroyed the lock fails, and closing it frees the registry
        // anyway.
        if (const std::shared_ptr<LuaState> open = state.lock(); open && lua_checkstack(open->GetMainThread(), 2))
            luaL_unref(open->GetMainThread(), LUA_REGISTRYINDEX, ref);
    }

    std::weak_ptr<LuaState> state;
    int ref;
};

LuaRef::LuaRef(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index))
        return;
    luaL_checkstack(lua, 2, nullptr);
    const StackGuard stack(lua);
    lua_pushvalue(lua, index);
    // `luaL_ref` pops the copy pushed above, which leaves the stack as the guard found it.
    mAnchor = std::make_shared<Anchor>(LuaState::Of(lua).weak_from_this(), luaL_ref(lua, LUA_REGISTRYINDEX));
}

std::shared_ptr<LuaState> LuaRef::LockState() const {
    std::shared_ptr<LuaState> state = mAnchor ? mAnchor->state.lock() : nullptr;
    if (state && state->IsRetired())
        state.reset();
    return state;
}

bool LuaRef::operator==(const LuaRef& other) const {
    const std::shared_ptr<LuaState> state = LockState();
    // Two empty references both lock to null and are equal without entering Lua.
    bool same = state == other.LockState();
    if (same && state)
        state->Protected([&](lua_State* lua) {
            Push(lua);
            other.Push(lua);
            same = lua_rawequal(lua, -1, -2);
        });
    return same;
}

void LuaRef::Push(lua_State* lua) const {
    const StackGuard stack(lua, 1);
    // Compares owners, not threads, so a coroutine of the same state gets the value too.
    if (LockState().get() == &LuaState::Of(lua))
        lua_rawgeti(lua, LUA_REGISTRYINDEX, mAnchor->ref);
    else
        lua_pushnil(lua);
}

} // namespace vantor::binding
