/*
 * Publishes the coefficient vectors as shader globals and sets a keyword to tell whether they are
 * there. The public overloads differ only in the recorder that they hand to Write or WriteCleared,
 * and both of these first let FillParams turn the name prefix into property ids.
 */
#include "rendering/lighting/SkarnSH9.h"

#include "engine/render/CommandBuffer.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/state/SkarnEditorCmd.h"

namespace vantor {

void SkarnSH9::ListFields(engine::FieldVisitor& fields) {
    fields("coefficients", Coefficients);
}

void SkarnSH9::FillParams(std::string_view name) {
    // The ids are reused while the prefix stays the same. The test for emptiness matters for an
    // empty prefix, which equals the initial name before any ids exist.
    if (name == mLastCmdName && !mParams.empty())
        return;
    mLastCmdName = name;
    mParams.clear();
    // The order has to match Coefficients, which Write pairs with the ids by index, and "_SHC" has
    // to be last for WriteCleared. The prefix "_ROLE" yields "_ROLE_SHAr" first.
    for (const char* suffix : {"_SHAr", "_SHAg", "_SHAb", "_SHBr", "_SHBg", "_SHBb", "_SHC"})
        mParams.push_back(engine::PropertyId(mLastCmdName + suffix));
}

template <class Writer>
void SkarnSH9::Write(std::string_view name, std::string_view keyWorld, Writer& writer) {
    FillParams(name);
    // Vectors beyond the seventh are ignored.
    if (HasCoefficients())
        for (std::size_t i = 0; i < kVectorCount; ++i)
            writer.SetGlobalVector(mParams[i], Coefficients[i]);
    if (!keyWorld.empty())
        HasCoefficients() ? writer.EnableShaderKeyword(keyWorld) : writer.DisableShaderKeyword(keyWorld);
}

template <class Writer>
void SkarnSH9::WriteCleared(std::string_view name, std::string_view keyWorld, Writer& writer) {
    FillParams(name);
    if (HasCoefficients())
        writer.SetGlobalVector(mParams.back(), Vec4());
    if (!keyWorld.empty())
        writer.DisableShaderKeyword(keyWorld);
}

void SkarnSH9::Commint(std::string_view name, std::string_view keyWorld, ShaderCmd& commandBuffer) {
    Write(name, keyWorld, commandBuffer);
}

void SkarnSH9::Commint(std::string_view name, std::string_view keyWorld, engine::CommandBuffer& commandBuffer) {
    Write(name, keyWorld, commandBuffer);
}

void SkarnSH9::Commint(std::string_view name, std::string_view keyWorld) {
    SkarnEditorCmd atOnce;
    Commint(name, keyWorld, atOnce);
}

void SkarnSH9::Clear(std::string_view name, std::string_view keyWorld, engine::CommandBuffer& commandBuffer) {
    WriteCleared(name, keyWorld, commandBuffer);
}

void SkarnSH9::Clear(std::string_view name, std::string_view keyWorld) {
    SkarnEditorCmd atOnce;
    WriteCleared(name, keyWorld, atOnce);
}

void SkarnSH9::Disable(std::string_view keyWorld) {
    if (!keyWorld.empty())
        engine::ShaderGlobals::Get().keywords.Disable(keyWorld);
}

} // namespace vantor
