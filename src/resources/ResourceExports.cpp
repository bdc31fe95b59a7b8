/*
 * Gathers the script classes and stored types of the resource layer, so that a caller needs one
 * call for each kind.
 */
#include "resources/ResourceExports.h"

#include "resources/assets/AssetExports.h"
#include "resources/descriptors/DescriptorExports.h"
#include "resources/update/UpdateExports.h"

namespace vantor {

void ExportResourceClasses(binding::Exports& lua) {
    ExportAssetManager(lua);
    ExportDescriptorClasses(lua);
    ExportUpdate(lua);
}

void AddResourceTypes(engine::StoredTypes& types) {
    AddDescriptorTypes(types);
}

} // namespace vantor
