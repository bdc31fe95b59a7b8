#pragma once

#include "engine/render/device/Device.h"

namespace vantor::engine {

/// A texture of the OpenGL ES device and, if it is a target, its framebuffer.
class GlTexture final : public GpuTexture {
public:
    /// Draws sample through the units below this one. Uploads use it, so they may come in the middle of a draw.
    static constexpr int kUploadUnit = 15;

    explicit GlTexture(const TextureDesc& desc);
    ~GlTexture() override;

    const TextureDesc& GetDesc() const { return mDesc; }
    unsigned GetFramebuffer() const { return mFramebuffer; }

    void Write(int face, int firstRow, int rowCount, const void* pixels) override;
    void Read(std::span<Color> pixels) const;
    void BindForSampling(int unit, FilterMode filter, WrapMode wrap);
    void BindForDrawing();

private:
    void Bind(int unit) const;
    void MakeFramebuffer();

    TextureDesc mDesc;
    unsigned mKind;
    unsigned mName = 0;
    unsigned mFramebuffer = 0;
    unsigned mDepthBuffer = 0;
    std::optional<std::pair<FilterMode, WrapMode>> mSampling;
    bool mMipmapsStale = true;
};

} // namespace vantor::engine
