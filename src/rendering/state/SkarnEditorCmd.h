#pragma once

#include "engine/render/ShaderGlobals.h"
#include "rendering/state/ShaderCmd.h"

#include <optional>

namespace vantor {

/// Writes shader state at once, as an editing preview needs, where no camera replays buffers.
class SkarnEditorCmd final : public ShaderCmd {
public:
    void EnableShaderKeyword(Key keyword) override { mGlobals.keywords.Enable(keyword); }
    void DisableShaderKeyword(Key keyword) override {
        mReleaseKeyword = keyword;
        mGlobals.keywords.Disable(keyword);
    }
    void SetGlobalInt(Key nameID, int value) override { mGlobals.properties.SetInt(nameID, value); }
    void SetGlobalVector(Key nameID, const Vec4& value) override { mGlobals.properties.SetVector(nameID, value); }
    void SetGlobalColor(Key nameID, const Color& value) override { mGlobals.properties.SetColor(nameID, value); }
    void SetGlobalTexture(Key nameID, engine::Texture* value) override {
        mGlobals.properties.SetTexture(nameID, value);
    }

    /// Switches the keyword that was disabled last off once more.
    void Release() override {
        if (mReleaseKeyword)
            mGlobals.keywords.Disable(*mReleaseKeyword);
    }
    void Clear() override {}
    engine::CommandBuffer* GetCmd() const override { return nullptr; }

private:
    engine::ShaderGlobals& mGlobals = engine::ShaderGlobals::Get();
    std::optional<Key> mReleaseKeyword;
};

} // namespace vantor
