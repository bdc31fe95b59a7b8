/*
 * Creates a texture's storage, wraps a target in a framebuffer and moves pixels in and out.
 * Writing and binding for drawing mark the mipmaps stale, and BindForSampling rebuilds them when
 * they are next needed. Sampling parameters belong to the texture, so they are sent again just
 * when the filter or wrap mode changes.
 */
#include "engine/render/device/GlTexture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <utility>

namespace vantor::engine {
namespace {

GLenum InternalFormatOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8: return GL_R8;
    case TextureFormat::RgbaFloat: return GL_RGBA32F;
    case TextureFormat::RgbaHalf: return GL_RGBA16F;
    case TextureFormat::Rgb565: return GL_RGB565;
    case TextureFormat::Depth: return GL_DEPTH24_STENCIL8;
    // Rgb8 ends up here too, with a fourth byte that the constructor hides from shaders.
    default: return GL_RGBA8;
    }
}

} // namespace

GlTexture::GlTexture(const TextureDesc& desc) : mDesc(desc), mKind(desc.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D) {
    glGenTextures(1, &mName);
    Bind(kUploadUnit);
    const auto longerSide = static_cast<unsigned>(std::max(desc.width, desc.height));
    // Counts the halvings down to one pixel: a longer side of 300 has a bit width of 9, for 300,
    // 150, 75, 37, 18, 9, 4, 2 and 1.
    const auto levels = static_cast<GLsizei>(desc.mipmaps ? std::bit_width(longerSide) : 1);
    glTexStorage2D(mKind, levels, InternalFormatOf(desc.format), desc.width, desc.height);
    // The single channel is stored as red. Shaders read it as alpha, with white for the color.
    if (desc.format == TextureFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(mKind, channel, GL_ONE);
        glTexParameteri(mKind, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (desc.format == TextureFormat::Rgb8) {
        glTexParameteri(mKind, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
    if (desc.target)
        MakeFramebuffer();
}

GlTexture::~GlTexture() {
    // GL ignores the name zero, so this also suits textures that have no framebuffer or depth
    // buffer.
    glDeleteFramebuffers(1, &mFramebuffer);
    glDeleteRenderbuffers(1, &mDepthBuffer);
    glDeleteTextures(1, &mName);
}

void GlTexture::MakeFramebuffer() {
    glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    // The texture itself is the depth and stencil buffer here, and there is no color attachment.
    if (mDesc.format == TextureFormat::Depth)
        return glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, mName, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mName, 0);
    if (mDesc.depthBuffer) {
        glGenRenderbuffers(1, &mDepthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, mDepthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, mDesc.width, mDesc.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepthBuffer);
    }
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(mKind, mName);
}

void GlTexture::Write(int face, int firstRow, int rowCount, const void* pixels) {
    Bind(kUploadUnit);
    // The six faces have consecutive names, so face 2 is GL_TEXTURE_CUBE_MAP_POSITIVE_Y. Just the
    // largest level is written.
    glTexSubImage2D(mDesc.cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D, 0, 0, firstRow, mDesc.width,
                    rowCount, mDesc.format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA,
                    mDesc.format == TextureFormat::RgbaFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, pixels);
    mMipmapsStale = true;
}

// Needs a target's framebuffer, and room in pixels for width times height colors.
void GlTexture::Read(std::span<Color> pixels) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
    if (mDesc.format == TextureFormat::RgbaFloat || mDesc.format == TextureFormat::RgbaHalf)
        return glReadPixels(0, 0, mDesc.width, mDesc.height, GL_RGBA, GL_FLOAT, pixels.data());
    std::vector<Color32> bytes(pixels.size());
    glReadPixels(0, 0, mDesc.width, mDesc.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::transform(bytes.begin(), bytes.end(), pixels.begin(), [&](Color32 pixel) {
        // The swizzle set in the constructor affects sampling but not glReadPixels, so alpha is
        // made opaque again here.
        if (mDesc.format == TextureFormat::Rgb8)
            pixel.a = 255;
        return ToColor(pixel);
    });
}

void GlTexture::BindForSampling(int unit, FilterMode filter, WrapMode wrap) {
    Bind(unit);
    // Several writes or draws in a row cost one rebuild, at the next sampling.
    if (mDesc.mipmaps && std::exchange(mMipmapsStale, false))
        glGenerateMipmap(mKind);
    // Empty at first, so the first call sets all the parameters.
    if (std::exchange(mSampling, std::pair(filter, wrap)) == std::pair(filter, wrap))
        return;

    // A depth texture that asks for filtering is incomplete, and samples as black.
    const bool smooth = filter != FilterMode::Point && mDesc.format != TextureFormat::Depth;
    const GLint plain = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(mKind, GL_TEXTURE_MAG_FILTER, plain);
    // A texture with a single level gets the plain filter, as there are no smaller levels to
    // choose from.
    glTexParameteri(mKind, GL_TEXTURE_MIN_FILTER, mDesc.mipmaps ? mipmapped : plain);
    const GLint edge = wrap == WrapMode::Repeat   ? GL_REPEAT
                       : wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                  : GL_CLAMP_TO_EDGE;
    glTexParameteri(mKind, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(mKind, GL_TEXTURE_WRAP_T, edge);
}

void GlTexture::BindForDrawing() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer);
    // The viewport is not part of the framebuffer, so it has to follow each change of target.
    glViewport(0, 0, mDesc.width, mDesc.height);
    mMipmapsStale = true;
}

} // namespace vantor::engine
