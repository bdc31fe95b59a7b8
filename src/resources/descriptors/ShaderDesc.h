#pragma once

#include "engine/render/Shader.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

/// The shaders of one bundle, which loading it brings in.
class ShaderDesc : public engine::Asset {
public:
    std::vector<engine::Ref<engine::Shader>> mShaderList;

    /// By the name that the shader gives itself; null if there is none.
    engine::Shader* GetShader(std::string_view name) const {
        for (const engine::Ref<engine::Shader>& shader : mShaderList)
            if (shader && shader->GetName() == name)
                return shader.Get();
        return nullptr;
    }

    void ListFields(engine::FieldVisitor& fields) override { fields("mShaderList", mShaderList); }
};

} // namespace vantor
