/*
 * Passes each write on to a command buffer, so that it takes effect when the buffer is executed
 * and not at the call.
 */
#pragma once

#include "engine/render/CommandBuffer.h"
#include "rendering/state/ShaderCmd.h"

namespace vantor {

/// Records shader state into a command buffer, which it owns until Release.
class SkarnCmd final : public ShaderCmd {
public:
    explicit SkarnCmd(std::string name) : mCmd(engine::CommandBuffer::Create(std::move(name))) {}

    void EnableShaderKeyword(Key keyword) override { mCmd->EnableShaderKeyword(keyword); }
    void DisableShaderKeyword(Key keyword) override { mCmd->DisableShaderKeyword(keyword); }
    void SetGlobalInt(Key nameID, int value) override { mCmd->SetGlobalInt(nameID, value); }
    void SetGlobalVector(Key nameID, const Vec4& value) override { mCmd->SetGlobalVector(nameID, value); }
    void SetGlobalColor(Key nameID, const Color& value) override { mCmd->SetGlobalColor(nameID, value); }
    void SetGlobalTexture(Key nameID, engine::Texture* value) override { mCmd->SetGlobalTexture(nameID, value); }

    // The other methods use the buffer unchecked, so none of the writes may follow. CmdBehaviour
    // takes it off the camera first.
    void Release() override { engine::DestroyNow(mCmd); }
    // The buffer object stays the same, so a camera that holds it replays whatever is recorded
    // next.
    void Clear() override { mCmd->Clear(); }
    engine::CommandBuffer* GetCmd() const override { return mCmd.Get(); }

private:
    engine::Ref<engine::CommandBuffer> mCmd;
};

} // namespace vantor
