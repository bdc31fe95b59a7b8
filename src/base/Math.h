#pragma once

// Space is left-handed, with y up and z forward. Angles are degrees. Vectors start as zero, rotations and
// matrices as the identity.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace vantor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

inline const Vec3 kRight(1, 0, 0);
inline const Vec3 kUp(0, 1, 0);
inline const Vec3 kForward(0, 0, 1);

/// Unlike std::clamp, defined when `low` exceeds `high` (then `low` wins below it) and for NaN (gives `low`).
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return !(value >= low) ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Wraps `value` into 0..length; 0 if the length is not positive.
float Repeat(float value, float length);

/// Toward zero, saturating at the limits of int; NaN gives 0. A plain cast is undefined for those.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

bool IsFinite(const Vec3& vector);

/// The unit vector, or zero for a vector that has no direction.
Vec3 Normalized(const Vec3& vector);

/// With y set to 0.
inline Vec3 Horizontal(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// The unit vector at right angles to both, or zero where they are parallel, or as near as float rounding allows: a
/// processor that fuses multiplies with adds leaves a trace of a cross product where another leaves none, so that a
/// fixed threshold would decide differently on each.
Vec3 UnitCross(const Vec3& a, const Vec3& b);

/// The unit normal of the triangle, turned as the right-hand rule turns from a to b to c, or zero where the triangle
/// is flat to within float rounding: where its area is that small beside the square of its longest side.
Vec3 TriangleNormal(const Vec3& a, const Vec3& b, const Vec3& c);

/// From 0 to 180; 0 if either has no direction.
float AngleBetween(const Vec3& a, const Vec3& b);

/// For functions that hand a vector to scripts as separate numbers.
inline void Unpack(Vec2 vector, float& x, float& y) {
    x = vector.x;
    y = vector.y;
}

inline void Unpack(const Vec3& vector, float& x, float& y, float& z) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns by at most `maxDegrees`, the shortest way.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Euler angles turn about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle lies in 0..360, except that rounding noise just below zero is not wrapped.
Vec3 ToEuler(const Quat& rotation);

/// The rotation whose z axis is `forward` and whose y axis leans to `up`; the identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// The shortest turn from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

/// Scales, then rotates, then moves.
Mat4 MakeTransform(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

} // namespace vantor
