/*
 * Creates drawable textures, reads them back, and keeps a pool of temporary ones. A temporary is
 * either on loan or in the idle list: GetTemporary takes it out, ReleaseTemporary puts it back
 * with the frame number, and TrimTemporaries destroys what has lain there too long. Pool matches
 * are made on the whole texture description.
 */
#include "engine/render/RenderTexture.h"

#include "base/Error.h"
#include "base/Permanent.h"
#include "engine/render/device/Device.h"
#include "engine/world/Time.h"

#include <utility>

namespace vantor::engine {
namespace {

// Both the constructor and GetTemporary go through here, so a request is compared in the form the
// texture was really made in, after any fallback to Rgba8. Depth bits shrink to yes or no:
// requests for 16 and 24 bits can share a pooled texture. The Depth format has a depth buffer even
// with 0 bits, and never mipmaps.
TextureDesc DescribeTarget(int width, int height, int depthBits, TextureFormat format, bool mipmaps) {
    if (format == TextureFormat::Alpha8)
        throw Error("a render texture cannot have the format Alpha8");
    const bool isDepth = format == TextureFormat::Depth;
    return {.width = width,
            .height = height,
            .format = Device::Get().CanDrawInto(format) ? format : TextureFormat::Rgba8,
            .mipmaps = mipmaps && !isDepth,
            .target = true,
            .depthBuffer = depthBits > 0 || isDepth};
}

std::vector<Ref<RenderTexture>>& GetIdle() {
    static auto& idle = MakePermanent<std::vector<Ref<RenderTexture>>>();
    return idle;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format, bool mipmaps)
    : Texture(DescribeTarget(width, height, depthBits, format, mipmaps)) {}

RenderTexture& RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format) {
    const TextureDesc desc = DescribeTarget(width, height, depthBits, format, false);
    auto& idle = GetIdle();
    // Pooled textures may have been destroyed elsewhere, which leaves null references in the list.
    const auto found = std::find_if(idle.begin(), idle.end(),
                                    [&](const Ref<RenderTexture>& each) { return each && each->GetDesc() == desc; });
    // The texture is looked up before the erase, which invalidates the iterator.
    RenderTexture& texture = found != idle.end() ? **found : Create<RenderTexture>(width, height, depthBits, format);
    if (found != idle.end())
        idle.erase(found);
    texture.SetHidden(true);
    // The last borrower may have changed these, so they are set again on every loan.
    texture.SetFilterMode(FilterMode::Bilinear);
    texture.SetWrapMode(WrapMode::Clamp);
    texture.mOnLoan = true;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    // The exchange clears the flag as it tests it, so a second release does nothing. A texture
    // listed twice could be lent to two borrowers at once.
    if (!texture || !std::exchange(texture->mOnLoan, false))
        return;
    texture->mReleaseFrame = Time::GetFrameCount();
    GetIdle().emplace_back(texture);
}

void RenderTexture::TrimTemporaries(int idleFrames) {
    // A texture released in frame 100 goes in frame 108 if idleFrames is 8. With 0 the whole pool
    // goes.
    for (Ref<RenderTexture>& texture : GetIdle())
        if (texture && Time::GetFrameCount() - texture->mReleaseFrame >= idleFrames)
            DestroyNow(texture);
    std::erase(GetIdle(), nullptr);
}

std::vector<Color> RenderTexture::ReadColors() {
    if (GetFormat() == TextureFormat::Depth)
        throw Error("a depth texture cannot be read back");
    // The cast comes before the multiplication, so that the product is not computed in int.
    std::vector<Color> colors(static_cast<std::size_t>(GetWidth()) * GetHeight(), kClear);
    Device::Get().Read(&GetGpuTexture(), colors);
    return colors;
}

// Goes through ReadColors, so it throws for a depth texture too.
Picture RenderTexture::ReadPicture() {
    Picture picture{GetWidth(), GetHeight()};
    for (const Color& color : ReadColors())
        picture.pixels.push_back(ToColor32(color));
    return picture;
}

} // namespace vantor::engine
