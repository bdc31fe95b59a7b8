#pragma once

#include "base/Math.h"
#include "engine/world/Object.h"

#include <optional>
#include <string_view>

namespace vantor::engine {

/// A listed field of one object, read and written as up to four numbers, its *lanes*.
///
/// A name such as "alpha" or "color.a" gives the field and, for a vector or colour, a lane by its letter. The lanes
/// of a rotation are its Euler angles. Every component also has the field "enabled".
class AnimatedField {
public:
    /// Nothing if the object has no such field of numbers, or the field no such lane.
    static std::optional<AnimatedField> Find(Object& target, std::string_view name, int& lane);

    bool IsAlive() const { return static_cast<bool>(mTarget); }
    bool IsRotation() const { return mKind == Kind::Rotation; }
    /// A flag, an integer or an enumeration.
    bool IsWhole() const { return mKind == Kind::Whole; }

    /// A rotation crosses as its quaternion.
    Vec4 Read() const;
    /// Writes the lanes whose bits are set; a rotation is written whole. The object's code may run.
    void Write(const Vec4& value, unsigned lanes) const;

    bool operator==(const AnimatedField&) const = default;

private:
    enum class Kind { Floats, Whole, Rotation };
    /// Fields that must, or had better, go through their setters.
    enum class Setter { None, Position, Rotation, Scale, Active, Enabled };
    class Access;

    static Setter FindSetter(const Object& target, std::string_view name);

    Ref<Object> mTarget;
    std::string mName;
    Kind mKind = Kind::Floats;
    Setter mSetter = Setter::None;
};

inline Vec4 ToLanes(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat ToRotation(const Vec4& lanes) {
    return glm::normalize(Quat(lanes.w, lanes.x, lanes.y, lanes.z));
}

} // namespace vantor::engine
