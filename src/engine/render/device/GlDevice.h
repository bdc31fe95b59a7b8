/*
 * Implements the Device interface on top of a window, an offscreen screen image and a cache of the
 * pipeline state. A null target means the screen image throughout.
 */
#pragma once

#include "engine/render/device/Device.h"
#include "engine/render/device/Window.h"

namespace vantor::engine {

class GlProgram;
class GlTexture;

/// Draws with OpenGL ES 3.0. It owns the window, and the screen image that it copies there once a frame.
class GlDevice final : public Device {
public:
    /// Throws Error.
    explicit GlDevice(bool visible);
    // Defined in the source file, where GlTexture is complete, because deleting mScreen needs the
    // full type.
    ~GlDevice() override;

    bool CanDrawInto(TextureFormat format) const override;
    std::unique_ptr<GpuTexture> CreateTexture(const TextureDesc& desc) override;
    std::unique_ptr<GpuMesh> CreateMesh() override;
    std::unique_ptr<GpuProgram> CreateProgram(const ProgramSource& source) override;

    void Clear(GpuTexture* target, const std::optional<Color>& color) override;
    void Draw(GpuTexture* target, const DeviceDraw& draw) override;
    void CopyDepth(GpuTexture* from, GpuTexture& to) override;
    void CopyColor(GpuTexture* from, GpuTexture& to) override;
    void Read(GpuTexture* target, std::span<Color> pixels) override;

    void PumpEvents() override { mWindow.PumpEvents(); }
    void Present() override;

private:
    GlTexture& Resolve(GpuTexture* target);
    void Apply(const PipelineState& state);
    void Copy(const GlTexture& from, unsigned buffers);
    void DrawInstances(const DeviceDraw& draw, const GlProgram& program);

    // Declared first, so that it is made before the other members and destroyed after them:
    // mScreen needs the GL context to delete its objects.
    Window mWindow;
    std::unique_ptr<GlTexture> mScreen;
    // The state last sent to GL, or empty before the first Apply.
    std::optional<PipelineState> mState;
    unsigned mInstanceBuffer = 0;
    // Kept between draws to reuse its memory.
    std::vector<float> mInstanceData;
    bool mHasFloatTargets = false;
};

} // namespace vantor::engine
