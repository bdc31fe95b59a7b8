#include "ui/UIExports.h"

#include "ui/input/PointerExports.h"
#include "ui/layout/LayoutHelperExports.h"
#include "ui/root/RootExports.h"

namespace vantor {

void ExportUIClasses(binding::Exports& lua) {
    ExportRootClasses(lua);
    ExportPointerClasses(lua);
    ExportLayoutHelperClasses(lua);
}

void AddUITypes(engine::StoredTypes& types) {
    AddRootTypes(types);
    AddPointerTypes(types);
    AddLayoutHelperTypes(types);
}

} // namespace vantor
