#include "ui/UIExports.h"

#include "ui/root/RootExports.h"

namespace vantor {

void ExportUIClasses(binding::Exports& lua) {
    ExportRootClasses(lua);
}

void AddUITypes(engine::StoredTypes& types) {
    AddRootTypes(types);
}

} // namespace vantor
