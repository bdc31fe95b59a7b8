#pragma once

#include "base/Color.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::engine {
class CommandBuffer;
class Cubemap;
class FieldVisitor;
class Texture2D;
} // namespace vantor::engine

namespace vantor {

class ShaderCmd;

/// An ambient light field as second-order spherical harmonics, packed into the seven vectors that shaders read, and
/// the tools that bake an environment into them. For a unit normal n a shader computes, per colour channel c,
///
///     dot(SHAc, vec4(n, 1)) + dot(SHBc, n.xyzz * n.yzzx) + SHC.c * (n.x * n.x - n.y * n.y)
class SkarnSH9 {
public:
    static constexpr std::size_t kVectorCount = 7;

    /// One value per basis function: band 0, the three of band 1, the five of band 2.
    using Values = std::array<float, 9>;
    /// The same with a red, green and blue for each.
    using Projection = std::array<Vec3, 9>;

    /// SHAr, SHAg, SHAb, SHBr, SHBg, SHBb, SHC. Fewer than seven count as none.
    std::vector<Vec4> Coefficients;

    bool HasCoefficients() const { return Coefficients.size() >= kVectorCount; }
    /// Zero while there are none.
    Vec4 GetCoefficient(std::size_t index) const { return HasCoefficients() ? Coefficients.at(index) : Vec4(); }

    void ListFields(engine::FieldVisitor& fields);

    /// Writes the vectors as the globals `name` + "_SHAr" and so on, and switches the keyword on; with no vectors,
    /// only switches it off. An empty keyword is left out. The form without a recorder acts at once.
    void Commint(std::string_view name, std::string_view keyWorld, ShaderCmd& commandBuffer);
    void Commint(std::string_view name, std::string_view keyWorld, engine::CommandBuffer& commandBuffer);
    void Commint(std::string_view name, std::string_view keyWorld);

    /// Zeroes `name` + "_SHC" if there are vectors, and switches the keyword off.
    void Clear(std::string_view name, std::string_view keyWorld, engine::CommandBuffer& commandBuffer);
    void Clear(std::string_view name, std::string_view keyWorld);
    static void Disable(std::string_view keyWorld);

    // Baking. `gamma` says that the pixels are sRGB; `bottomUp` that the image's first row looks straight down.

    static Values sphericalHarmonicsEvaluateDirection9(const Vec3& direction);
    static Values sphericalHarmonicsScale9(const Values& values, float factor);
    static Values sphericalHarmonicsAdd9(const Values& a, const Values& b);

    static Projection sphericalHarmonicsFromCubemap9(const engine::Cubemap& cubemap, bool gamma);
    /// From a latitude-longitude image, read in 6 x 64 x 64 directions whatever its size. Always pauses.
    static Projection sphericalHarmonicsFromHDRI(const engine::Texture2D& image, bool gamma, bool bottomUp);
    /// Safe on any thread; `pause` leaves others a moment on each face. Throws Error if the size does not fit.
    static Projection sphericalHarmonicsFromHDRI(std::span<const Color> pixels, int width, int height, bool gamma,
                                                 bool pause, bool bottomUp);

    /// Convolves with the cosine lobe and packs the result as Coefficients holds it.
    static std::vector<Vec4> ConvertSHConstants(const Projection& projection);

    static Vec2 ToRadialCoords(const Vec3& direction, bool bottomUp);
    /// Clamped to the image.
    static int UVtoTextureIndex(Vec2 uv, int width, int height);
    static Vec3 DecodeHDR(const Color& color) { return Vec3(color.r, color.g, color.b) * color.a; }

private:
    void FillParams(std::string_view name);
    template <class Writer>
    void Write(std::string_view name, std::string_view keyWorld, Writer& writer);
    template <class Writer>
    void WriteCleared(std::string_view name, std::string_view keyWorld, Writer& writer);

    /// The ids of the seven properties, and the prefix that they were made for.
    std::vector<int> mParams;
    std::string mLastCmdName;
};

} // namespace vantor
