/*
 * Puts shader sources from the sample into small bundles made on the spot. The loaders collect
 * file names and contents in a map, write it out as a bundle, and load one asset of it through the
 * asset manager, which throws if the class is not the expected one.
 */
#include "support/SampleShaders.h"

#include "base/Files.h"
#include "engine/render/Material.h"
#include "resources/descriptors/ShaderDesc.h"
#include "support/ProjectPaths.h"
#include "support/TestBundles.h"

namespace vantor::test {
namespace {

void AddShader(StringMap& files, std::string_view shader) {
    files[fmt::format("{}.glsl", shader)] = ReadSampleShader(shader);
}

} // namespace

std::string ReadSampleShader(std::string_view name) {
    const std::string path = SourcePath(fmt::format("sample/content/shader/default.ab/{}.glsl", name));
    // For a missing file the optional is empty, and value() throws.
    return std::string(AsText(ReadFile(path).value()));
}

void LoadShaderList(TestEngine& engine, std::string_view bundle, std::initializer_list<std::string_view> shaders) {
    StringMap files;
    std::string list;
    for (const std::string_view shader : shaders) {
        AddShader(files, shader);
        // The separator is left out while the list is empty, so the shaders a and b give "a", "b"
        // and a single one has no stray comma.
        list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", shader);
    }
    files["shader_desc.json"] = R"({"type": "ShaderDesc", "mShaderList": [)" + list + "]}";
    WriteBundle(engine, bundle, files);
    LoadAsset<ShaderDesc>(engine, bundle, "shader_desc");
}

void LoadDrawRectMaterial(TestEngine& engine) {
    StringMap files = {{"mat_drawrect.json", R"({"type": "Material", "shader": "draw_rect"})"}};
    AddShader(files, "draw_rect");
    WriteBundle(engine, "materials/default.ab", files);
    LoadAsset<engine::Material>(engine, "materials/default.ab", "mat_drawrect");
}

} // namespace vantor::test
