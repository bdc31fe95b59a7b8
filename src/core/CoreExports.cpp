#include "core/CoreExports.h"

#include "binding/Exports.h"
#include "core/AppInterface.h"
#include "core/ScriptRoutine.h"
#include "core/config/ConfigExports.h"
#include "core/io/IoExports.h"
#include "core/tools/GameToolExports.h"

namespace vantor {
namespace {

using binding::LuaFunction;

// A script's function goes away when the scripts are loaded again. The job then returns to the host, or the reload
// itself would wait for routines that nobody runs.

void SetStartCoroutine(const LuaFunction& start) {
    AppInterface::SetStartCoroutine([start](engine::Routine routine) {
        if (!start) {
            AppInterface::SetStartCoroutine(nullptr);
            return AppInterface::StartCoroutine(std::move(routine));
        }
        const auto handle = start.CallFor<std::optional<engine::RoutineId>>(ScriptRoutine(std::move(routine)));
        return handle.value.value_or(engine::RoutineId::None);
    });
}

void SetStopCoroutine(const LuaFunction& stop) {
    AppInterface::SetStopCoroutine([stop](engine::RoutineId id) {
        if (!stop) {
            AppInterface::SetStopCoroutine(nullptr);
            return AppInterface::StopCoroutine(id);
        }
        stop.Call(id);
    });
}

void SetAddComponent(const LuaFunction& add) {
    AppInterface::SetAddComponent([add](const engine::ClassInfo& type) {
        if (!add) {
            AppInterface::SetAddComponent(nullptr);
            return AppInterface::AddComponent(type);
        }
        return add.CallFor<engine::Ref<engine::Component>>(type).value.Get();
    });
}

} // namespace

void ExportCoreClasses(binding::Exports& lua) {
    lua.Class<ScriptRoutine>("Engine.Routine").Method<&ScriptRoutine::Resume>("Resume");
    lua.Class<AppInterface>("VantorClient.AppInterface")
        .StaticProperty<nullptr, &SetStartCoroutine>("StartCoroutine")
        .StaticProperty<nullptr, &SetStopCoroutine>("StopCoroutine")
        .StaticProperty<nullptr, &SetAddComponent>("AddComponent");

    ExportConfig(lua);
    ExportIo(lua);
    ExportGameTool(lua);
}

} // namespace vantor
