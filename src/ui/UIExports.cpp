/*
 * Gathers the interface's parts behind two calls: ExportUIClasses registers their classes with
 * Lua, and AddUITypes adds their types to the engine's StoredTypes.
 */
#include "ui/UIExports.h"

#include "engine/world/StoredTypes.h"
#include "ui/combat/CombatNumberExports.h"
#include "ui/input/PointerExports.h"
#include "ui/layout/LayoutHelperExports.h"
#include "ui/root/RootExports.h"
#include "ui/text/TextWidgetExports.h"
#include "ui/video/VideoController.h"
#include "ui/video/VideoExports.h"

namespace vantor {

void ExportUIClasses(binding::Exports& lua) {
    ExportRootClasses(lua);
    ExportPointerClasses(lua);
    ExportLayoutHelperClasses(lua);
    ExportVideoController(lua);
    ExportTextWidgets(lua);
    ExportCombatNumbers(lua);
}

// Goes through the same parts as ExportUIClasses, so a new part usually needs a line in both.
void AddUITypes(engine::StoredTypes& types) {
    AddRootTypes(types);
    AddPointerTypes(types);
    AddLayoutHelperTypes(types);
    types.Add<VideoController>();
    AddTextWidgetTypes(types);
    AddCombatNumberTypes(types);
}

} // namespace vantor
