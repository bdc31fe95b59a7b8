/*
 * Supplies the rounding, vector and rotation helpers that Math.h declares, with defined answers
 * for degenerate input. Vectors without a usable direction become zero in Normalized, and the
 * functions built on it test for that zero or carry it through to a harmless result such as the
 * identity.
 */
#include "base/Math.h"

#include <algorithm>
#include <limits>

namespace vantor {
namespace {

/// The sine of the angle below which two directions count as parallel. Rounding the coordinates of points to floats
/// moves a direction between them by about 1e-7, and a cross product's products by as much again.
constexpr float kParallelSine = 1e-5f;

// Takes -90 degrees to 270, but leaves -0.001 alone and turns 359.999 into about -0.001, so that
// noise around zero does not jump between the two ends of the range.
float WrapAngle(double radians) {
    const float degrees = static_cast<float>(radians) * kRadToDeg + 0.0f; // Adding zero turns -0 into 0.
    if (degrees < -0.005729578f)
        return degrees + 360;
    return degrees > 359.99426f ? degrees - 360 : degrees;
}

} // namespace

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches results that rounding pushes out of range, and turns NaN into 0.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamping would let it through to the cast. 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

bool IsFinite(const Vec3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    // A NaN length fails the first comparison, and a length that overflows to infinity fails the
    // second.
    return length > 1e-12f && std::isfinite(length) ? vector / length : Vec3();
}

Vec3 UnitCross(const Vec3& a, const Vec3& b) {
    const Vec3 cross = glm::cross(a, b);
    const float length = glm::length(cross);
    // The cross product's length is the sine times both lengths, so scaling the bound by them
    // makes the angle alone decide, whatever the size of the vectors.
    return length > kParallelSine * glm::length(a) * glm::length(b) && std::isfinite(length) ? cross / length : Vec3();
}

Vec3 TriangleNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    return length > kParallelSine * longest * longest && std::isfinite(length) ? cross / length : Vec3();
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const Vec3 unitA = Normalized(a);
    const Vec3 unitB = Normalized(b);
    // Unlike acos, atan2 stays accurate near 0 and 180. Adding zero turns -0 into 0: atan2(0, -0)
    // would give 180 for a vector without direction.
    return std::atan2(glm::length(glm::cross(unitA, unitB)), glm::dot(unitA, unitB) + 0.0f) * kRadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // The dot product is the cosine of half the angle, and its sign is dropped because q and -q
    // are the same rotation. The clamp keeps rounding above 1 from making acos return NaN.
    const float degrees = 2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))) * kRadToDeg;
    // Equal rotations return here when the limit is 0, which avoids dividing 0 by 0. For 90
    // degrees with a limit of 30, slerp goes a third of the way.
    return degrees <= maxDegrees ? to : glm::slerp(from, to, Clamp01(maxDegrees / degrees));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const double pitch = std::atan2(-m[2][1], cosPitch);
    // Looking straight up or down, yaw and roll turn about the same axis; give all of it to yaw.
    if (cosPitch < 1e-5)
        return {WrapAngle(pitch), WrapAngle(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapAngle(pitch), WrapAngle(std::atan2(m[2][0], m[2][2])), WrapAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    const Vec3 side = glm::cross(Normalized(up), z);
    // No side axis exists when `forward` is parallel to `up` or either is zero, so `up` is
    // ignored.
    if (glm::length(side) < 1e-6f)
        return FromToRotation(kForward, z);
    const Vec3 x = glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Near half a turn both 1 + cosine and the cross product vanish, leaving the formula below
    // nothing to normalize.
    if (cosine < -0.999999f) { // Opposite: half a turn, about the axis nearest to the vertical.
        const Vec3 lean = std::abs(a.y) < 0.99f ? kUp : kRight;
        return AngleAxis(180, lean - a * glm::dot(a, lean));
    }
    // Normalizing halves the angle: at 90 degrees, w = 1 beside a unit axis becomes 0.7071, the
    // cosine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Mat4 MakeTransform(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace vantor
