#pragma once

#include "binding/LuaRef.h"
#include "core/Singleton.h"

namespace vantor {

/// The profiler that scripts may call in any build. It records nothing.
class LuaProfile : public Singleton<LuaProfile> {
public:
    void Start() {}
    void Stop() {}
    void Save() {}
    void AddUserData(const binding::LuaRef& /*key*/, const binding::LuaRef& /*value*/) {}
    int GetProfileTime() const { return 0; }
};

} // namespace vantor
