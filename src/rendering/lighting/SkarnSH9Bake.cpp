/*
 * Reduces a cubemap or a panorama to nine spherical harmonic coefficients per colour channel, and
 * packs such a projection into vectors for evaluating diffuse light. Both kinds of source go
 * through Project, which walks a grid on six cube faces, asks a callback for the colour and
 * weights it by solid angle. A cubemap is read texel for texel, a panorama at a fixed grid
 * whatever its size. The order and signs of the basis functions must match those in
 * ConvertSHConstants.
 */
#include "base/Error.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"
#include "rendering/lighting/SkarnSH9.h"
#include "rendering/sky/SkarnHDRHelper.h"

#include <chrono>
#include <thread>

namespace vantor {
namespace {

// Each basis function's constant, times its band's share of the cosine lobe.
constexpr float kSqrtPi = 1.7724539f;
constexpr float kC0 = 1 / (2 * kSqrtPi);
// The shares of bands 0, 1 and 2 are 1, 2/3 and 1/4. Here 0.4886 * 2/3 = 0.3257.
constexpr float kC1 = 1.7320508f / (3 * kSqrtPi);
constexpr float kC2 = 3.8729833f / (8 * kSqrtPi);
// A third of the z * z factor: 0.9462 / 4 = 3 * kC3, and the -1/3 in that basis function leaves
// -kC3 for the constant term.
constexpr float kC3 = 2.2360680f / (16 * kSqrtPi);
constexpr float kC4 = kC2 / 2;

constexpr int kPanoramaGrid = 64;

// The faces go +x, -x, +y, -y, +z, -z; u and v run from -1 to 1.
Vec3 FaceDirection(int face, float u, float v) {
    const Vec3 directions[] = {{1, -v, -u}, {-1, -v, u}, {u, 1, v}, {u, -1, -v}, {u, -v, 1}, {-u, -v, -1}};
    return glm::normalize(directions[face]);
}

// Decodes sRGB: 0.5 becomes about 0.214.
float ToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

/// Integrates over a grid on each face of a cube. `sample` gives the colour for (face, column, row, direction).
template <class Sample>
SkarnSH9::Projection Project(int grid, bool gamma, const Sample& sample) {
    // In doubles: a float stops taking in single texels long before a large cubemap is summed.
    std::array<glm::dvec3, 9> sums{};
    double weights = 0;
    for (int face = 0; face < 6; ++face)
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column) {
                // The texel's centre: in a grid of 64, column 0 gives -0.984 and column 63 gives
                // 0.984.
                const Vec2 at = (Vec2(column, row) * 2.0f + 1.0f) / static_cast<float>(grid) - 1.0f;
                const Vec3 direction = FaceDirection(face, at.x, at.y);
                // A texel at a corner covers less of the sphere than one in the middle, about 0.77
                // against 4. The factor for the texel's size is left out, as dividing by `weights`
                // cancels it.
                const double solidAngle = 4 / std::pow(1.0 + glm::dot(at, at), 1.5);
                const Color c = sample(face, column, row, direction);
                const glm::dvec3 light = gamma ? Vec3(ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)) : Vec3(ToVec4(c));
                const SkarnSH9::Values basis = SkarnSH9::sphericalHarmonicsEvaluateDirection9(direction);
                for (std::size_t k = 0; k < basis.size(); ++k)
                    sums[k] += light * (basis[k] * solidAngle);
                weights += solidAngle;
            }
    SkarnSH9::Projection projection;
    // Brings the weights to a sum of 4 pi. Uniform light of 1 gives 3.545 in the first
    // coefficient, which kC0 turns back into 1.
    for (std::size_t k = 0; k < sums.size(); ++k)
        projection[k] = sums[k] * (4 * kPi / weights);
    return projection;
}

} // namespace

// `d` must have unit length, which the -1/3 term counts on.
SkarnSH9::Values SkarnSH9::sphericalHarmonicsEvaluateDirection9(const Vec3& d) {
    return {0.2820948f,
            -0.48860252f * d.y,
            0.48860252f * d.z,
            -0.48860252f * d.x,
            1.0925485f * d.x * d.y,
            -1.0925485f * d.y * d.z,
            0.9461747f * (d.z * d.z - 1 / 3.0f),
            -1.0925485f * d.x * d.z,
            0.54627424f * (d.x * d.x - d.y * d.y)};
}

SkarnSH9::Values SkarnSH9::sphericalHarmonicsScale9(const Values& values, float factor) {
    Values scaled;
    std::transform(values.begin(), values.end(), scaled.begin(), [&](float value) { return value * factor; });
    return scaled;
}

SkarnSH9::Values SkarnSH9::sphericalHarmonicsAdd9(const Values& a, const Values& b) {
    Values sum;
    std::transform(a.begin(), a.end(), b.begin(), sum.begin(), std::plus());
    return sum;
}

SkarnSH9::Projection SkarnSH9::sphericalHarmonicsFromCubemap9(const engine::Cubemap& cubemap, bool gamma) {
    const int width = cubemap.GetWidth();
    std::array<std::vector<Color>, engine::Cubemap::kFaceCount> faces;
    // Fetched once per face, not per texel. The enum's values must follow the face order in
    // FaceDirection.
    for (std::size_t face = 0; face < faces.size(); ++face)
        faces[face] = cubemap.GetPixels(static_cast<engine::CubeFace>(face));
    return Project(width, gamma,
                   [&](int face, int column, int row, const Vec3&) { return faces[face][column + row * width]; });
}

SkarnSH9::Projection SkarnSH9::sphericalHarmonicsFromHDRI(const engine::Texture2D& image, bool gamma, bool bottomUp) {
    return sphericalHarmonicsFromHDRI(image.GetPixels(), image.GetWidth(), image.GetHeight(), gamma, true, bottomUp);
}

SkarnSH9::Projection SkarnSH9::sphericalHarmonicsFromHDRI(std::span<const Color> pixels, int width, int height,
                                                          bool gamma, bool pause, bool bottomUp) {
    // The product is taken in 64 bits, so that large dimensions cannot overflow and match by
    // accident.
    if (width <= 0 || height <= 0 || std::ssize(pixels) != std::int64_t{width} * height)
        throw Error("{} pixels do not make a panorama of {} x {}", pixels.size(), width, height);
    return Project(kPanoramaGrid, gamma, [&](int, int column, int row, const Vec3& direction) {
        // True once per face, so a call with `pause` sleeps six times, at least 12 ms in all.
        if (pause && row == kPanoramaGrid / 2 && column == kPanoramaGrid - 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return pixels[UVtoTextureIndex(ToRadialCoords(direction, bottomUp), width, height)];
    });
}

std::vector<Vec4> SkarnSH9::ConvertSHConstants(const Projection& l) {
    std::vector<Vec4> vectors(kVectorCount);
    for (int c = 0; c < 3; ++c) {
        // To be dotted with (x, y, z, 1) of a normal. The minus signs undo those of the basis
        // functions.
        vectors[c] = {-kC1 * l[3][c], -kC1 * l[1][c], kC1 * l[2][c], kC0 * l[0][c] - kC3 * l[6][c]};
        // To be dotted with (xy, yz, zz, xz).
        vectors[3 + c] = {kC2 * l[4][c], -kC2 * l[5][c], 3 * kC3 * l[6][c], -kC2 * l[7][c]};
    }
    // The factor of x * x - y * y, with all three channels in one vector.
    vectors[6] = {kC4 * l[8], 1};
    return vectors;
}

Vec2 SkarnSH9::ToRadialCoords(const Vec3& direction, bool bottomUp) {
    // A quarter turn about y: +z reaches the helper as +x.
    const Vec3 quarterTurned(direction.z, direction.y, -direction.x);
    const Vec2 uv = Skarn::SkarnHDRHelper::ToRadialCoords(quarterTurned);
    return {uv.x, bottomUp ? uv.y : 1 - uv.y};
}

int SkarnSH9::UVtoTextureIndex(Vec2 uv, int width, int height) {
    // The clamp catches a share of exactly 1: with 64 texels that gives 64, which becomes 63.
    const auto texel = [](float share, int size) { return Clamp(TruncateToInt(share * size), 0, size - 1); };
    return texel(uv.x, width) + width * texel(uv.y, height);
}

} // namespace vantor
