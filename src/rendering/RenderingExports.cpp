/*
 * Gathers the rendering layer's script exports and stored types by calling the technique and
 * material parts in turn, and adds three more stored types of its own.
 */
#include "rendering/RenderingExports.h"

#include "engine/world/StoredTypes.h"
#include "rendering/TechniqueExports.h"
#include "rendering/flare/LensFare.h"
#include "rendering/materials/MaterialController.h"
#include "rendering/materials/MaterialExports.h"

namespace vantor {

void ExportRenderingClasses(binding::Exports& lua) {
    ExportTechniqueClasses(lua);
    ExportMaterialStack(lua);
}

void AddRenderingTypes(engine::StoredTypes& types) {
    AddTechniqueTypes(types);
    types.Add<LensFare, LensFareData, MaterialController>();
}

} // namespace vantor
