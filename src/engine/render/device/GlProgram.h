#pragma once

#include "engine/render/device/Device.h"

namespace vantor::engine {

class GlTexture;

/// A linked program of the OpenGL ES device. It remembers its uniforms' values, and sends only those that changed.
class GlProgram final : public GpuProgram {
public:
    /// Where the vertex inputs are bound. The instance's matrix takes four places.
    enum Input { kPosition, kUv, kColor, kUv2, kNormal, kInstanceMatrix, kFirstInstanceVector = kInstanceMatrix + 4 };

    /// Throws Error with the compiler's report.
    explicit GlProgram(const ProgramSource& source);
    ~GlProgram() override;

    std::span<const int> GetInstanceInputs() const { return mInstanceInputs; }

    /// Makes it current with these values. Sampling `target` while drawing into it is undefined, so that reads black.
    void Use(const UniformValues& values, const GlTexture& target);

private:
    struct Uniform {
        int id;
        int location;
        unsigned type;
        int elements;
        /// As last sent.
        std::vector<float> value;
    };
    struct Sampler {
        int id;
        bool cube;
    };

    void Link(const ProgramSource& source);
    void FindUniforms();
    static void Send(const Uniform& uniform);

    unsigned mName;
    std::vector<Uniform> mUniforms;
    /// Each has the texture unit of its index.
    std::vector<Sampler> mSamplers;
    std::vector<int> mInstanceInputs;
};

} // namespace vantor::engine
