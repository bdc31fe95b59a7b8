#pragma once

#include "base/Color.h"
#include "engine/render/PropertyId.h"

namespace vantor::engine {
class CommandBuffer;
class Texture;
} // namespace vantor::engine

namespace vantor {

/// Where a technique writes global shader state, without knowing whether it is recorded or takes effect at once.
class ShaderCmd {
public:
    using Key = engine::PropertyKey;

    virtual ~ShaderCmd() = default;

    virtual void EnableShaderKeyword(Key keyword) = 0;
    virtual void DisableShaderKeyword(Key keyword) = 0;
    virtual void SetGlobalInt(Key nameID, int value) = 0;
    virtual void SetGlobalVector(Key nameID, const Vec4& value) = 0;
    virtual void SetGlobalColor(Key nameID, const Color& value) = 0;
    virtual void SetGlobalTexture(Key nameID, engine::Texture* value) = 0;

    /// Frees what it holds. Nothing may be written afterwards.
    virtual void Release() = 0;
    /// Forgets what was recorded.
    virtual void Clear() = 0;
    /// Null if it does not record.
    virtual engine::CommandBuffer* GetCmd() const = 0;
};

} // namespace vantor
