/*
 * Paints a picture from a recipe, pixel by pixel, and returns it as a PNG. Each layer is a shape
 * that tells how far a point is from its edge, and that distance becomes a soft-edged colour.
 * PaintOver stacks the layers in the order of the list, so later ones cover earlier ones. All
 * layers are read before painting starts, so a bad one fails before any pixel is made.
 */
#include "pack/PictureRecipe.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Picture.h"
#include "pack/Polyline.h"

#include <charconv>
#include <optional>

namespace vantor::pack {
namespace {

float ReadNumber(const Json& json, std::string_view name, float fallback) {
    const Json* member = json.Find(name);
    return member ? static_cast<float>(member->AsNumber()) : fallback;
}

// A missing member gives nullopt, which lets Layer tell which shape it has; a list of the wrong
// length is an error.
template <glm::length_t N>
std::optional<glm::vec<N, float>> ReadNumbers(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    if (!member)
        return std::nullopt;
    if (member->AsArray().size() != N)
        throw Error("\"{}\" needs {} numbers", name, N);
    glm::vec<N, float> numbers;
    for (glm::length_t i = 0; i < N; ++i)
        numbers[i] = static_cast<float>(member->AsArray()[i].AsNumber());
    return numbers;
}

Vec4 ReadColor(const Json& json, std::string_view name, const Vec4& fallback) {
    const Json* member = json.Find(name);
    if (!member)
        return fallback;
    // A colour without alpha is made opaque: "#ff8000" becomes "#ff8000ff".
    const std::string text = member->AsString() + (member->AsString().size() == 7 ? "ff" : "");
    std::uint32_t rgba = 0;
    // Parsing stops at the first character that is not a hex digit, so it must have reached the
    // end of the text.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], rgba, 16).ptr != &text[9])
        throw Error("\"{}\" must be \"#rrggbb\" or \"#rrggbbaa\"", name);
    return Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

/// From -1 to 1, and the same on every machine.
float Noise(std::uint32_t index, std::uint32_t seed) {
    // Unsigned arithmetic wraps round by definition, which is what makes the result the same
    // everywhere.
    std::uint32_t bits = index * 0x9E3779B1u + seed * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // The upper 24 bits fit a float exactly. Dividing by 2^23 gives 0 to just under 2, so the
    // result runs from -1 to just under 1.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

/// About -1 to 1, for `x` from 0 to 1: a few peaks, with ever smaller ones on their slopes.
float Skyline(float x, std::uint32_t seed) {
    float height = 0;
    // Five rounds with 6, 12, 24, 48 and 96 peaks, weighted 4/6, 4/12 and so on. The weights add
    // up to about 1.29, the furthest the sum can stray from 0. At x = 0.25 the first round is
    // halfway between peaks 1 and 2.
    for (int peaks = 6; peaks <= 96; peaks *= 2) {
        const auto peak = static_cast<std::uint32_t>(x * peaks);
        height += Lerp(Noise(peak, seed + peaks), Noise(peak + 1, seed + peaks), x * peaks - peak) * 4 / peaks;
    }
    return height;
}

// Takes a flat list of x, y, x, y; an odd number at the end is ignored.
std::vector<Vec2> ReadLine(const Json& json) {
    std::vector<Vec2> points;
    if (const Json* line = json.Find("line"))
        for (std::size_t i = 1; i < line->AsArray().size(); i += 2)
            points.emplace_back(line->AsArray()[i - 1].AsNumber(), line->AsArray()[i].AsNumber());
    return points;
}

class Layer {
public:
    Layer(const Json& json, Vec2 pictureSize)
        : mPictureSize(pictureSize), mBox(ReadNumbers<4>(json, "box")), mHills(ReadNumbers<3>(json, "hills")),
          mLine(ReadLine(json)), mOutline(ReadNumber(json, "outline", 0)), mRadius(ReadNumber(json, "radius", 0)),
          mTurnBack(AngleAxis(-ReadNumber(json, "angle", 0), kForward)),
          mBlur(std::max(ReadNumber(json, "blur", 1), 1.0f)), mColor(ReadColor(json, "color", Vec4(1))),
          mTopColor(ReadColor(json, "topColor", mColor)) {}

    Vec4 GetColorAt(Vec2 point) const {
        // A box goes before hills, and hills before a line. With none of them the distance is
        // -mBlur, deep enough inside for full coverage, so the layer fills the picture.
        const Sample sample = mBox     ? SampleBox(point)
                              : mHills ? SampleHills(point)
                                       : Sample{mLine.empty() ? -mBlur : DistanceToLine(point, mLine) - mRadius,
                                                point.y / mPictureSize.y};
        Vec4 color = Lerp(mColor, mTopColor, sample.height);
        // Goes from 1 inside to 0 outside and is one half at `margin` from the edge. With a blur
        // of 1 the change takes one pixel.
        const auto coverage = [&](float margin) {
            return glm::smoothstep(-mBlur / 2, mBlur / 2, margin - sample.distance);
        };
        // The colour fades to black at the shape's edge while the alpha below reaches mOutline
        // further, which leaves a black rim. With an outline of 3, a point 2 outside is black and
        // opaque.
        if (mOutline > 0)
            color *= Vec4(Vec3(coverage(0)), 1);
        color.a *= coverage(mOutline);
        return color;
    }

private:
    struct Sample {
        /// From the shape's edge; negative inside.
        float distance;
        /// 0 at the shape's bottom and 1 at its top.
        float height;
    };

    Sample SampleBox(Vec2 point) const {
        const Vec2 size(mBox->z, mBox->w);
        const Vec2 local = mTurnBack * Vec3(point - Vec2(*mBox), 0);
        // Measures against a box that is smaller by the radius on every side; taking the radius
        // off again below rounds the corners. For a 10 by 10 box with radius 2, the point (5, 0)
        // from the centre gives 2 - 2 = 0, on the edge, but the corner (5, 5) gives about 0.83,
        // outside.
        const Vec2 beyond = glm::abs(local) - size / 2.0f + mRadius;
        const float distance = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
        return {distance - mRadius, local.y / size.y + 0.5f};
    }

    // The three numbers are the middle height, the swing and the seed. The distance is measured
    // straight up or down, not to the nearest slope. With a height of 40 and a swing of 10, a
    // point at 25 has a height of 0.5.
    Sample SampleHills(Vec2 point) const {
        const float top = mHills->x + mHills->y * Skyline(point.x / mPictureSize.x, TruncateToInt(mHills->z));
        return {point.y - top, point.y / (mHills->x + mHills->y)};
    }

    Vec2 mPictureSize;
    std::optional<Vec4> mBox;
    std::optional<Vec3> mHills;
    std::vector<Vec2> mLine;
    float mOutline;
    float mRadius;
    Quat mTurnBack;
    // At least 1, which smooths the edges and keeps the two ends of the smoothstep apart.
    float mBlur;
    // Must stay declared before mTopColor, which falls back to it while the members are being set.
    Vec4 mColor;
    Vec4 mTopColor;
};

/// A pixel that stays clear takes the upper colour, so that filtering draws no dark fringe around a shape.
Vec4 PaintOver(const Vec4& below, const Vec4& above) {
    // With both alphas at 0.5 the result is 0.75, and the upper colour has a share of 0.5 / 0.75,
    // or two thirds. The test for 0 below avoids dividing by it.
    const float alpha = above.a + below.a * (1 - above.a);
    return {Lerp(Vec3(below), Vec3(above), alpha > 0 ? above.a / alpha : 1), alpha};
}

} // namespace

Bytes PaintPicture(const Json& recipe) {
    // A missing size becomes zero by zero, which the check below turns away.
    const Vec2 size = ReadNumbers<2>(recipe, "size").value_or(Vec2());
    Picture picture{TruncateToInt(size.x), TruncateToInt(size.y)};
    if (std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > Picture::kMaxSide)
        throw Error("\"size\" needs sides from 1 to {}", Picture::kMaxSide);
    const float grain = ReadNumber(recipe, "grain", 0);
    std::vector<Layer> layers;
    if (const Json* list = recipe.Find("layers"))
        for (const Json& layer : list->AsArray())
            layers.emplace_back(layer, size);

    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            Vec4 color;
            for (const Layer& layer : layers)
                color = PaintOver(color, layer.GetColorAt(Vec2(x, y) + 0.5f));
            // The same amount goes to red, green and blue, so the grain changes brightness and
            // leaves the alpha alone.
            color += Vec4(Vec3(grain * Noise(x, y)), 0);
            picture.pixels.push_back(ToColor32(ToColor(color)));
        }
    return EncodePng(picture);
}

} // namespace vantor::pack
