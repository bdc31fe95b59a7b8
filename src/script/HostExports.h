#pragma once

#include "binding/Forward.h"

namespace vantor {

/// ScriptManager, HostLuaDelegate and LuaProfile.
void ExportScriptHost(binding::Exports& lua);

} // namespace vantor
