#pragma once

#include "core/Singleton.h"
#include "script/ScriptHost.h"

namespace vantor {

/// The reduced script host: plain Lua from the folder "_Scripts", with none of the framework's classes.
class GameScriptManager final : public Singleton<GameScriptManager>, public ScriptHost {
public:
    GameScriptManager() : ScriptHost("GameScriptManager") {}

    void Init() override;
    void StartLoadScript() { OnLoadComplete(); }
};

} // namespace vantor
