#pragma once

#include "engine/render/TextureFormat.h"
#include "engine/world/Object.h"

namespace vantor::engine {

class GpuTexture;

/// Base of everything that a shader can sample. The origin is at the bottom left. It owns its copy on the
/// graphics device, which is made when it is first used. At first it is bilinear and clamped.
class Texture : public Asset {
public:
    ~Texture() override;

    int GetWidth() const { return mDesc.width; }
    int GetHeight() const { return mDesc.height; }
    TextureFormat GetFormat() const { return mDesc.format; }
    bool HasMipmaps() const { return mDesc.mipmaps; }
    const TextureDesc& GetDesc() const { return mDesc; }

    FilterMode GetFilterMode() const { return mFilter; }
    void SetFilterMode(FilterMode filter) { mFilter = filter; }
    WrapMode GetWrapMode() const { return mWrap; }
    void SetWrapMode(WrapMode wrap) { mWrap = wrap; }

    /// For the renderer: the device's copy, brought up to date.
    GpuTexture& GetGpuTexture();

    void ListFields(FieldVisitor& fields) override;

protected:
    explicit Texture(const TextureDesc& desc);

    /// Drops the device's copy. Throws Error for a side outside 1..8192 or an unknown format.
    void SetDesc(const TextureDesc& desc);
    /// Sends what has changed, or everything if the copy is new.
    virtual void Upload(GpuTexture& /*copy*/, bool /*isNew*/) {}

    void OnDestroy() override;

private:
    TextureDesc mDesc;
    FilterMode mFilter = FilterMode::Bilinear;
    WrapMode mWrap = WrapMode::Clamp;
    std::unique_ptr<GpuTexture> mGpuTexture;
};

} // namespace vantor::engine
