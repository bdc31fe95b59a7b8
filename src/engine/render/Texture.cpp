/*
 * Validates a texture's description and ties the device's copy to it: a new description drops the
 * copy, and GetGpuTexture makes another on the next use and lets the subclass fill it through
 * Upload.
 */
#include "engine/render/Texture.h"

#include "base/Error.h"
#include "base/Picture.h"
#include "engine/render/device/Device.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

Texture::Texture(const TextureDesc& desc) {
    SetDesc(desc);
}

// Defined here because the header only declares GpuTexture, and unique_ptr needs the full type to
// delete it.
Texture::~Texture() = default;

void Texture::SetDesc(const TextureDesc& desc) {
    // Both checks precede any change, so a throw leaves the old description and copy in place.
    if (std::min(desc.width, desc.height) < 1 || std::max(desc.width, desc.height) > Picture::kMaxSide)
        throw Error("a texture of {} x {} pixels is outside 1 to {} a side", desc.width, desc.height,
                    Picture::kMaxSide);
    if (desc.format < TextureFormat::Rgba8 || desc.format > TextureFormat::Depth)
        throw Error("there is no texture format {}", static_cast<int>(desc.format));
    mDesc = desc;
    mGpuTexture.reset();
}

GpuTexture& Texture::GetGpuTexture() {
    const bool isNew = !mGpuTexture;
    if (isNew)
        mGpuTexture = Device::Get().CreateTexture(mDesc);
    Upload(*mGpuTexture, isNew);
    return *mGpuTexture;
}

void Texture::ListFields(FieldVisitor& fields) {
    fields("filterMode", mFilter);
    fields("wrapMode", mWrap);
}

void Texture::OnDestroy() {
    mGpuTexture.reset();
}

} // namespace vantor::engine
