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
    lua.Class<ScriptRoutine>("Engine.Routine")
        .DescribeClass(
            "A routine of the client handed to a script, which calls Resume once a frame until it answers false.")
        .Method<&ScriptRoutine::Resume>("Resume")
        .Describe("Runs the routine up to its next wait; false once it has ended.");
    lua.Class<AppInterface>("VantorClient.AppInterface")
        .DescribeClass("How plain classes run routines and add components, unless scripts put functions of their own "
                       "in the host's place.")
        .StaticProperty<nullptr, &SetStartCoroutine>("StartCoroutine")
        .Describe("A function that starts a routine and gives its id; nil gives the job back to the host.")
        .StaticProperty<nullptr, &SetStopCoroutine>("StopCoroutine")
        .Describe("A function that stops a routine by its id; nil gives the job back to the host.")
        .StaticProperty<nullptr, &SetAddComponent>("AddComponent")
        .Describe("A function that adds a component of a class and returns it; nil gives the job back to the host.");

    ExportConfig(lua);
    ExportIo(lua);
    ExportGameTool(lua);
}

} // namespace vantor
