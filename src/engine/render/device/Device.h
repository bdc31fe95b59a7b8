#pragma once

#include "base/Geometry.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureFormat.h"
#include "engine/render/Vertex.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantor::engine {

class UniformValues;

/// Something that lives on the graphics device, and must be destroyed before it is.
class GpuObject {
public:
    GpuObject() { ++RenderStats::Get().gpuObjects; }
    virtual ~GpuObject() { --RenderStats::Get().gpuObjects; }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
};

/// The device's copy of a texture, which it can also draw into if the texture is a target.
class GpuTexture : public GpuObject {
public:
    /// Whole rows, laid out as in a PixelBuffer.
    virtual void Write(int /*face*/, int /*firstRow*/, int /*rowCount*/, const void* /*pixels*/) {}
};

/// The device's copy of a mesh's vertices and indices.
class GpuMesh : public GpuObject {
public:
    virtual void Write(std::span<const Vertex> /*vertices*/, std::span<const VertexIndex> /*indices*/) {}
};

class GpuProgram : public GpuObject {};

/// The complete text of both stages of a program, ready to compile.
struct ProgramSource {
    std::string vertex;
    std::string fragment;
    /// The properties that the vertex stage takes per instance.
    std::span<const int> instanceInputs;
};

/// Everything but the program that decides how fragments meet the target.
struct PipelineState {
    RenderState render;
    StencilState stencil;
    std::optional<Rect> scissor;
    /// Front faces run counter-clockwise.
    bool mirrored = false;

    bool operator==(const PipelineState&) const = default;
};

/// One draw as the device receives it. It refers to everything and owns nothing.
struct DeviceDraw {
    GpuProgram& program;
    GpuMesh& mesh;
    Topology topology;
    unsigned firstIndex;
    unsigned indexCount;
    PipelineState state;
    std::span<const Mat4> instances;
    const UniformValues& values;
};

/// All that the engine asks of a graphics interface. A null target is the screen, an image of the device's own that
/// keeps its content after it has been shown.
///
/// This class itself is the null device, which accepts everything and draws nothing.
class Device {
public:
    /// The one in use; the null device while no display is open.
    static Device& Get();
    static void Install(std::unique_ptr<Device> device);

    virtual ~Device() = default;

    virtual bool CanDrawInto(TextureFormat /*format*/) const { return true; }

    virtual std::unique_ptr<GpuTexture> CreateTexture(const TextureDesc&) { return std::make_unique<GpuTexture>(); }
    virtual std::unique_ptr<GpuMesh> CreateMesh() { return std::make_unique<GpuMesh>(); }
    /// Throws Error with the compiler's report.
    virtual std::unique_ptr<GpuProgram> CreateProgram(const ProgramSource&) { return std::make_unique<GpuProgram>(); }

    /// Depth and stencil always; the colour if there is one.
    virtual void Clear(GpuTexture* /*target*/, const std::optional<Color>& /*color*/) {}
    virtual void Draw(GpuTexture* /*target*/, const DeviceDraw& /*draw*/) {}
    /// Both have the same size.
    virtual void CopyDepth(GpuTexture* /*from*/, GpuTexture& /*to*/) {}
    virtual void CopyColor(GpuTexture* /*from*/, GpuTexture& /*to*/) {}
    /// `pixels` has one element for each of the target's.
    virtual void Read(GpuTexture* /*target*/, std::span<Color> /*pixels*/) {}

    /// Passes the display's events on to the world and to the input.
    virtual void PumpEvents() {}
    virtual void Present() {}
};

} // namespace vantor::engine
