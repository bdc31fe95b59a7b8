/*
 * Copies the baked map and its placement into the shader globals, and switches the keyword that
 * goes with them. This happens on enabling and on a call to FillData, so fields changed in between
 * need another call.
 */
#include "rendering/grass/Grasses.h"

#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/state/ShaderIds.h"

namespace vantor::skarn_grass {

using namespace engine;

void Grasses::FillData() const {
    const ShaderIds& ids = ShaderIds::Get();
    ShaderGlobals& globals = ShaderGlobals::Get();
    globals.keywords.Set(ids.backGrassMap, BakedTextre != nullptr);
    // Without a map only the keyword changes; the properties keep their last values.
    if (!BakedTextre)
        return;
    globals.properties.SetVector(ids.grassArea, Area);
    globals.properties.SetTexture(ids.bakedGroundTexture, BakedTextre.Get());
    globals.properties.SetMatrix(ids.worldPosToBakedMapMatrix, BakedCamera);
}

void Grasses::ListFields(FieldVisitor& fields) {
    fields("bakedTextre", BakedTextre);
    fields("bakedCamera", BakedCamera);
    fields("area", Area);
}

void Grasses::OnDisable() {
    ShaderGlobals::Get().keywords.Disable(ShaderIds::Get().backGrassMap);
}

} // namespace vantor::skarn_grass
