#pragma once

#include <cstdint>

namespace vantor::engine {

enum class BlendFactor { Zero, One, SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha, DstColor, DstAlpha };
enum class Comparison { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class CullMode { Off, Front, Back };
enum class StencilOp { Keep, Zero, Replace, Increment, Decrement };

/// The stencil test of one draw, for masks. The stencil is 0 after a camera has cleared depth.
struct StencilState {
    /// `reference` is the left side, the stored value the right.
    Comparison comparison = Comparison::Always;
    std::uint8_t reference = 0;
    /// What happens to the stored value where the draw passes.
    StencilOp operation = StencilOp::Keep;
    bool writeColor = true;

    bool operator==(const StencilState&) const = default;
};

/// How a shader pass meets what is in the target already.
struct RenderState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    CullMode cull = CullMode::Back;
    Comparison depthTest = Comparison::LessEqual;
    bool depthWrite = true;

    bool operator==(const RenderState&) const = default;
};

/// Draws are made in the order of their queues. The sky comes after the last opaque one.
struct RenderQueue {
    static constexpr int kBackground = 1000;
    static constexpr int kOpaque = 2000;
    static constexpr int kCutout = 2450;
    static constexpr int kLastOpaque = 2500;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;
};

} // namespace vantor::engine
