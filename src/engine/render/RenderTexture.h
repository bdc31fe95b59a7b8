#pragma once

#include "base/Picture.h"
#include "engine/render/Texture.h"

namespace vantor::engine {

/// A texture that cameras and blits draw into: `Create<RenderTexture>(256, 256, 16)`. It starts as all zeros.
class RenderTexture final : public Texture {
public:
    /// Any `depthBits` above 0 give a 24-bit depth buffer with a stencil. Where the device cannot draw into a float
    /// format, Rgba8 stands in. Throws Error for a bad size or format.
    RenderTexture(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::Rgba8,
                  bool mipmaps = false);

    /// A hidden texture from a pool, bilinear and clamped, with any content. Give it back when done: one that stays
    /// unused for some frames is destroyed. Destroying it instead is harmless.
    static RenderTexture& GetTemporary(int width, int height, int depthBits = 0,
                                       TextureFormat format = TextureFormat::Rgba8);
    /// Ignores null, and a texture that is not on loan.
    static void ReleaseTemporary(RenderTexture* texture);
    /// Destroys the pooled textures that have been idle for at least that many frames.
    static void TrimTemporaries(int idleFrames = 0);

    bool HasDepthBuffer() const { return GetDesc().depthBuffer; }

    /// These wait for the device, so they are not for every frame. Rows go from the bottom up.
    Picture ReadPicture();
    /// Keeps the range of a float format.
    std::vector<Color> ReadColors();

private:
    bool mOnLoan = false;
    int mReleaseFrame = 0;
};

} // namespace vantor::engine
