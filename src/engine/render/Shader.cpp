/*
 * Answers questions about a parsed shader and compiles its programs on demand. The constructor
 * parses the text into a source that stays fixed; GetTechnique picks the alternative that the
 * level of detail limits allow, and GetProgram finds or compiles the program for one of its passes
 * and the keywords now on. Compiled variants stay cached until the shader is destroyed.
 */
#include "engine/render/Shader.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/device/Device.h"
#include "engine/world/ObjectTable.h"

namespace vantor::engine {

// One compiled program, found by the address of its pass and its keyword bits. The address can
// serve as a key because the parsed source is const and lives as long as the shader.
struct Shader::Variant {
    const ShaderPass* pass;
    std::uint64_t keywordBits;
    /// Null if it failed to compile.
    std::unique_ptr<GpuProgram> program;
};

Shader::Shader(std::string_view text) : mSource(std::make_unique<ShaderSource>(ShaderSource::Parse(text))) {}

// Defined here because ShaderSource and Variant are incomplete types in the header.
Shader::~Shader() = default;

Shader* Shader::Find(std::string_view name) {
    // Shaders in the object table come first, so one of them hides a built-in of the same name.
    for (const Ref<Shader>& shader : ObjectTable::Get().FindAll<Shader>())
        if (shader->GetName() == name)
            return shader.Get();
    return Cast<Shader>(BuiltIn::Find(name, ClassOf<Shader>()));
}

const std::string& Shader::GetName() const {
    return mSource->name.empty() ? Asset::GetName() : mSource->name;
}

int Shader::GetRenderQueue() const {
    return mSource->queue;
}

bool Shader::HasProperty(PropertyKey key) const {
    const std::vector<int>& uniforms = mSource->uniforms;
    return mSource->defaults.Has(key) || std::find(uniforms.begin(), uniforms.end(), key.id) != uniforms.end();
}

const PropertyBlock& Shader::GetDefaults() const {
    return mSource->defaults;
}

// The first match in the order of the file wins, not the most detailed: with levels 600, 300 and
// 100 and a limit of 400, it is the one of 300. An empty tag matches every technique.
const ShaderTechnique* Shader::GetTechnique(std::string_view tag, std::string_view value) const {
    const int limit = std::min(mMaximumLod, ShaderGlobals::Get().maximumLod);
    for (const ShaderTechnique& technique : mSource->techniques)
        if (technique.lod <= limit && (tag.empty() || technique.GetTag(tag) == value))
            return &technique;
    return nullptr;
}

int Shader::GetPassCount() const {
    const ShaderTechnique* technique = GetTechnique();
    return technique ? static_cast<int>(technique->passes.size()) : 0;
}

// Really compiles the passes, through GetProgram, so the first call can be slow and can log
// errors; the programs stay cached for drawing.
bool Shader::IsSupported() {
    const ShaderTechnique* technique = GetTechnique();
    return !technique || std::all_of(technique->passes.begin(), technique->passes.end(),
                                     [&](const ShaderPass& pass) { return GetProgram(pass, {}, {}) != nullptr; });
}

GpuProgram* Shader::GetProgram(const ShaderPass& pass, const KeywordSet& material, const KeywordSet& extra) {
    const KeywordSet& global = ShaderGlobals::Get().keywords;
    std::uint64_t bits = 0;
    // Bit i stands for the shader's keyword i, on if any of the three sets has it: with keywords 0
    // and 2 on, the bits are 5. Keywords the shader does not list leave the bits alone, so they
    // cause no extra variants.
    for (std::size_t i = 0; i < mSource->keywords.size(); ++i)
        if (const int id = mSource->keywords[i]; global.IsEnabled(id) || material.IsEnabled(id) || extra.IsEnabled(id))
            bits |= std::uint64_t{1} << i;
    for (const Variant& variant : mVariants)
        if (variant.pass == &pass && variant.keywordBits == bits)
            return variant.program.get();

    // Added before compiling, so that a failure stays cached as null: it is logged once and not
    // tried again for each draw.
    Variant& variant = mVariants.emplace_back(Variant{&pass, bits});
    try {
        variant.program = Device::Get().CreateProgram(mSource->Assemble(pass, bits));
    } catch (const Error& failure) {
        Log::Error("The shader '{}' does not compile: {}", GetName(), failure.what());
    }
    // The program is held by a unique_ptr, so this pointer stays good when the vector grows.
    return variant.program.get();
}

void Shader::OnDestroy() {
    mVariants.clear();
}

} // namespace vantor::engine
