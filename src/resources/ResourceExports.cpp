#include "resources/ResourceExports.h"

#include "resources/assets/AssetExports.h"
#include "resources/update/UpdateExports.h"

namespace vantor {

void ExportResourceClasses(binding::Exports& lua) {
    ExportAssetManager(lua);
    ExportUpdate(lua);
}

void AddResourceTypes(engine::StoredTypes&) {}

} // namespace vantor
