#include "rendering/RenderingExports.h"

namespace vantor {

void ExportRenderingClasses(binding::Exports&) {}

void AddRenderingTypes(engine::StoredTypes&) {}

} // namespace vantor
