/*
 * Turns the device's draws, clears and copies into OpenGL ES calls. Resolve maps a target to its
 * texture, with null standing for the screen image, and Present blits that image to the window.
 * Draw sets the program's values first, then the framebuffer, the pipeline state and the mesh,
 * since an earlier step may disturb what a later one sets. Apply remembers the last state it sent,
 * so the GL state it covers must not be changed elsewhere.
 */
#include "engine/render/device/GlDevice.h"

#include "base/Picture.h"
#include "base/Text.h"
#include "engine/render/device/GlProgram.h"
#include "engine/render/device/GlTexture.h"
#include "engine/render/device/UniformValues.h"
#include "engine/world/Screen.h"

#include <GLES3/gl3.h>

#include <utility>

namespace vantor::engine {
namespace {

const void* AtOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

class GlMesh final : public GpuMesh {
public:
    GlMesh() {
        glGenVertexArrays(1, &mArray);
        glGenBuffers(2, mBuffers);
        Bind();
        glBindBuffer(GL_ARRAY_BUFFER, mBuffers[0]);
        // The vertex array records this binding, so Bind alone brings the indices back. The array
        // buffer is recorded per attribute instead, when its pointer is set.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffers[1]);
        const auto describe = [](GLuint input, GLint size, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(input);
            // Types other than float are normalized: a color byte of 255 reaches the shader as
            // 1.0.
            glVertexAttribPointer(input, size, type, type != GL_FLOAT, sizeof(Vertex), AtOffset(offset));
        };
        describe(GlProgram::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
        describe(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
        describe(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        describe(GlProgram::kUv2, 4, GL_FLOAT, offsetof(Vertex, uv2));
        describe(GlProgram::kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    }

    ~GlMesh() override {
        glDeleteVertexArrays(1, &mArray);
        glDeleteBuffers(2, mBuffers);
    }

    void Bind() const { glBindVertexArray(mArray); }

    void Write(std::span<const Vertex> vertices, std::span<const VertexIndex> indices) override {
        const GLenum usage = std::exchange(mWritten, true) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        // The index data goes to the element buffer of the bound vertex array, so without this
        // another mesh's indices would be overwritten.
        Bind();
        glBindBuffer(GL_ARRAY_BUFFER, mBuffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    }

private:
    GLuint mArray = 0;
    GLuint mBuffers[2] = {};
    bool mWritten = false;
};

GLenum ToGl(BlendFactor factor) {
    // Indexed by the enumerator's value, so the order must match that of BlendFactor.
    constexpr GLenum kFactors[] = {
        GL_ZERO,      GL_ONE,      GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
        GL_DST_COLOR, GL_DST_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

GLenum ToGl(Comparison comparison) {
    return GL_NEVER + static_cast<GLenum>(comparison); // Both list them in the same order.
}

GLenum ToGl(StencilOp operation) {
    constexpr GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR};
    return kOperations[static_cast<int>(operation)];
}

GLenum ToGl(Topology topology) {
    return topology == Topology::Lines ? GL_LINES : GL_TRIANGLES;
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetScissor(const Rect& area) {
    // Each edge is rounded by itself, so areas that share an edge neither overlap nor leave a gap.
    // An area from 10.4 to 20.6 starts at 10 and is 21 - 10 = 11 wide.
    const auto edge = [](float at) { return Clamp(RoundToInt(at), 0, Picture::kMaxSide); };
    const int left = edge(area.x), bottom = edge(area.y);
    // GL rejects a negative size, so an inverted area becomes an empty one.
    glScissor(left, bottom, std::max(edge(area.Max().x) - left, 0), std::max(edge(area.Max().y) - bottom, 0));
}

} // namespace

GlDevice::GlDevice(bool visible) : mWindow(visible) {
    mHasFloatTargets = Contains(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_EXT_color_buffer_float");
    // Rows of pixels come without padding. At GL's default alignment of 4, a row of five one-byte
    // pixels would be read as eight bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // This stays on, because GL also stops writing depth while the test is off. Apply varies the
    // comparison instead.
    glEnable(GL_DEPTH_TEST);
    glGenBuffers(1, &mInstanceBuffer);
    Resolve(nullptr);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &mInstanceBuffer);
}

bool GlDevice::CanDrawInto(TextureFormat format) const {
    return mHasFloatTargets || (format != TextureFormat::RgbaFloat && format != TextureFormat::RgbaHalf);
}

std::unique_ptr<GpuTexture> GlDevice::CreateTexture(const TextureDesc& desc) {
    auto texture = std::make_unique<GlTexture>(desc);
    // New storage has undefined contents. The clear also binds this framebuffer and applies the
    // default state.
    if (desc.target)
        Clear(texture.get(), kClear);
    return texture;
}

std::unique_ptr<GpuMesh> GlDevice::CreateMesh() {
    return std::make_unique<GlMesh>();
}

std::unique_ptr<GpuProgram> GlDevice::CreateProgram(const ProgramSource& source) {
    return std::make_unique<GlProgram>(source);
}

GlTexture& GlDevice::Resolve(GpuTexture* target) {
    if (target)
        return static_cast<GlTexture&>(*target);
    const TextureDesc desc{
        .width = Screen::GetWidth(), .height = Screen::GetHeight(), .target = true, .depthBuffer = true};
    // A changed Screen size replaces the image with a black one, so a reference from an earlier
    // call may no longer be valid.
    if (!mScreen || mScreen->GetDesc() != desc) {
        mScreen = std::make_unique<GlTexture>(desc);
        Clear(mScreen.get(), kBlack);
    }
    return *mScreen;
}

void GlDevice::Apply(const PipelineState& state) {
    // Stores the new state and compares it with the old one in a single step. The cache starts
    // empty, so the first call sends everything.
    if (std::exchange(mState, state) == state)
        return;
    const RenderState& render = state.render;
    // One and Zero replace the target's color outright, which is what GL does with blending off.
    Switch(GL_BLEND, render.source != BlendFactor::One || render.destination != BlendFactor::Zero);
    // Alpha adds up as coverage, so that blending onto an opaque target leaves it opaque.
    const BlendFactor alphaSource = render.source == BlendFactor::SrcAlpha ? BlendFactor::One : render.source;
    // In ordinary alpha blending, a source alpha of 0.5 over an opaque target gives 0.5 * 1 + 1 *
    // 0.5 = 1. Scaling the source's alpha by itself would give 0.75.
    glBlendFuncSeparate(ToGl(render.source), ToGl(render.destination), ToGl(alphaSource), ToGl(render.destination));
    Switch(GL_CULL_FACE, render.cull != CullMode::Off);
    glCullFace(render.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Mirroring reverses the winding of triangles on the screen, so the front face flips with it
    // and culling keeps the same side.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    glDepthFunc(ToGl(render.depthTest));
    glDepthMask(render.depthWrite);

    const StencilState& stencil = state.stencil;
    Switch(GL_STENCIL_TEST, stencil.comparison != Comparison::Always || stencil.operation != StencilOp::Keep);
    glStencilFunc(ToGl(stencil.comparison), stencil.reference, 0xFF);
    // The stencil changes just where a fragment passes both the stencil and the depth test.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.operation));
    glColorMask(stencil.writeColor, stencil.writeColor, stencil.writeColor, stencil.writeColor);
    Switch(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor)
        SetScissor(*state.scissor);
}

// An empty color leaves the color buffer as it is and clears depth and stencil alone.
void GlDevice::Clear(GpuTexture* target, const std::optional<Color>& color) {
    Resolve(target).BindForDrawing();
    Apply({}); // Clearing obeys the write masks and the scissor.
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlDevice::Draw(GpuTexture* target, const DeviceDraw& draw) {
    GlTexture& surface = Resolve(target);
    auto& program = static_cast<GlProgram&>(draw.program);
    // First, since a render texture that is sampled for the first time is made and cleared here.
    program.Use(draw.values, surface);
    // Use may have bound another framebuffer and applied the default state, so the target and the
    // state are set after it.
    surface.BindForDrawing();
    Apply(draw.state);
    static_cast<GlMesh&>(draw.mesh).Bind();
    if (!draw.instances.empty())
        return DrawInstances(draw, program);
    // GL takes a byte offset here: a firstIndex of 6 starts at byte 24, as GL_UNSIGNED_INT indices
    // have four bytes.
    glDrawElements(ToGl(draw.topology), static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                   AtOffset(draw.firstIndex * sizeof(VertexIndex)));
}

// Packs one buffer with the matrices first, then a run of four floats per instance for each
// instance input. Three instances with two inputs take 48 floats of matrices and runs at 48 and
// 60, 72 floats in all.
void GlDevice::DrawInstances(const DeviceDraw& draw, const GlProgram& program) {
    const std::size_t count = draw.instances.size();
    const auto* matrices = reinterpret_cast<const float*>(draw.instances.data());
    mInstanceData.assign(matrices, matrices + count * 16);
    glBindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);

    GLuint input = GlProgram::kInstanceMatrix;
    const auto describe = [&](std::size_t firstFloat, std::size_t stride) {
        glEnableVertexAttribArray(input);
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(input, 1);
        glVertexAttribPointer(input++, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              AtOffset(firstFloat * sizeof(float)));
    };
    for (std::size_t column = 0; column < 4; ++column)
        describe(column * 4, sizeof(Mat4));
    for (const int id : program.GetInstanceInputs()) {
        const std::span<const float> given = draw.values.FindFloats(id);
        const std::size_t first = mInstanceData.size();
        // The new floats are zero, so instances without a given value read zeros. Five floats
        // given for two instances leave the last three at zero, and surplus floats are cut off.
        mInstanceData.resize(first + count * 4);
        std::copy_n(given.begin(), std::min(given.size(), count * 4), &mInstanceData[first]);
        describe(first, sizeof(Vec4));
    }

    // The attributes hold just the buffer and offsets, so the data can follow once its full size
    // is known.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mInstanceData.size() * sizeof(float)), mInstanceData.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(ToGl(draw.topology), static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                            AtOffset(draw.firstIndex * sizeof(VertexIndex)), static_cast<GLsizei>(count));
    // The arrays were enabled in the mesh's own vertex array, and would stay on for its next draw
    // without instances. With two inputs this goes from 10 down to 5.
    while (input > GlProgram::kInstanceMatrix)
        glDisableVertexAttribArray(--input);
}

// The caller must have bound the framebuffer to draw into. The default state turns the scissor
// off, which would crop the blit.
void GlDevice::Copy(const GlTexture& from, unsigned buffers) {
    Apply({});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.GetFramebuffer());
    const TextureDesc& size = from.GetDesc();
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, buffers, GL_NEAREST);
}

void GlDevice::CopyDepth(GpuTexture* from, GpuTexture& to) {
    // Resolved before the destination is bound, since making a new screen image binds that image's
    // framebuffer.
    const GlTexture& source = Resolve(from);
    Resolve(&to).BindForDrawing();
    Copy(source, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlDevice::CopyColor(GpuTexture* from, GpuTexture& to) {
    const GlTexture& source = Resolve(from);
    Resolve(&to).BindForDrawing();
    Copy(source, GL_COLOR_BUFFER_BIT);
}

void GlDevice::Read(GpuTexture* target, std::span<Color> pixels) {
    Resolve(target).Read(pixels);
}

void GlDevice::Present() {
    if (!mWindow.IsVisible())
        return glFinish(); // Nothing else keeps the loop from running ahead of the drawing.
    const GlTexture& screen = Resolve(nullptr);
    // Zero is the window's own framebuffer. Binding it has to wait until Resolve is done, for the
    // same reason as in CopyDepth.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Copy(screen, GL_COLOR_BUFFER_BIT);
    mWindow.Swap();
}

} // namespace vantor::engine
