/*
 * Finds a shader in two steps, first the bundle's list and then the name in it.
 */
#include "rendering/state/LoadedShader.h"

#include "resources/assets/AssetManager.h"
#include "resources/descriptors/ShaderDesc.h"

namespace vantor {

engine::Shader* GetLoadedShader(std::string_view bundle, std::string_view name) {
    const auto* list = AssetManager::Instance().GetAssetObjWithType<ShaderDesc>(bundle, "shader_desc");
    return list ? list->GetShader(name) : nullptr;
}

} // namespace vantor
