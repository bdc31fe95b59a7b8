#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/world/Object.h"

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::engine {

/// Walks the authored fields of an object, to read, write or find them. A class lists its fields once:
///
///     void Sign::ListFields(FieldVisitor& fields) {
///         fields("speed", mSpeed);
///         fields("target", mTarget);
///     }
///
/// A field is a bool, number, enumeration, string, vector, rotation, matrix, colour, Rect, Bounds or Ref; a record
/// with a ListFields of its own, held directly or by shared_ptr; or a std::vector or std::array of any of these.
/// Enumerations are stored as integers and are not checked.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (EnterField(name)) {
            Visit(value);
            Leave();
        }
    }

protected:
    /// False skips the field or item; otherwise Leave follows its value.
    virtual bool EnterField(std::string_view /*name*/) { return true; }
    virtual bool EnterItem(std::size_t /*index*/) { return true; }
    virtual void Leave() {}

    /// Given a list's length, returns the length it is to have.
    virtual std::size_t VisitLength(std::size_t length) { return length; }
    /// The same for whether a record held by pointer exists.
    virtual bool VisitPresence(bool present) { return present; }

    virtual void VisitBool(bool& /*value*/) {}
    virtual void VisitInteger(std::int64_t& /*value*/, std::int64_t /*lowest*/, std::int64_t /*highest*/) {}
    virtual void VisitDouble(double& /*value*/) {}
    /// `letters` names the floats, as in "xyz" or "rgba"; it is empty for a lone float and for a matrix.
    virtual void VisitFloats(std::span<float> /*values*/, std::string_view /*letters*/) {}
    virtual void VisitRotation(Quat& value) { VisitFloats({&value.x, 4}, "xyzw"); }
    virtual void VisitString(std::string& /*value*/) {}
    /// A handle written here must be unset or name an object of `type`.
    virtual void VisitReference(Handle& /*value*/, const ClassInfo& /*type*/) {}

private:
    void Visit(bool& value) { VisitBool(value); }
    void Visit(float& value) { VisitFloats({&value, 1}, ""); }
    void Visit(double& value) { VisitDouble(value); }
    void Visit(std::string& value) { VisitString(value); }
    void Visit(Vec2& value) { VisitFloats({&value.x, 2}, "xy"); }
    void Visit(Vec3& value) { VisitFloats({&value.x, 3}, "xyz"); }
    void Visit(Vec4& value) { VisitFloats({&value.x, 4}, "xyzw"); }
    void Visit(Quat& value) { VisitRotation(value); }
    void Visit(Mat4& value) { VisitFloats({&value[0].x, 16}, ""); }
    void Visit(Color& value) { VisitFloats({&value.r, 4}, "rgba"); }
    void Visit(Rect& value) { VisitFloats({&value.x, 4}, "xywh"); }
    void Visit(Color32& value) {
        Color color = ToColor(value);
        Visit(color);
        value = ToColor32(color);
    }
    void Visit(Bounds& value) {
        (*this)("center", value.center);
        (*this)("extents", value.extents);
    }

    template <class T>
    void Visit(Ref<T>& value) {
        Handle handle = value.GetHandle();
        VisitReference(handle, ClassOf<T>());
        value = Ref<T>(handle);
    }

    template <class T>
    void Visit(std::shared_ptr<T>& record) {
        if (!VisitPresence(record != nullptr))
            return record.reset();
        if (!record)
            record = std::make_shared<T>();
        Visit(*record);
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        list.resize(VisitLength(list.size()));
        VisitItems(std::span<T>(list));
    }

    template <class T, std::size_t N>
    void Visit(std::array<T, N>& list) {
        VisitItems(std::span<T>(list).first(std::min(VisitLength(N), N)));
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Visit(number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            // An unsigned field also takes the negative number with the same bits, so that -1 is a full mask.
            using Signed = std::make_signed_t<T>;
            using Highest = std::conditional_t<sizeof(T) < 8, T, Signed>;
            auto number = static_cast<std::int64_t>(value);
            VisitInteger(number, std::numeric_limits<Signed>::min(), std::numeric_limits<Highest>::max());
            value = static_cast<T>(number);
        } else {
            value.ListFields(*this);
        }
    }

    template <class T>
    void VisitItems(std::span<T> items) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (EnterItem(i)) {
                Visit(items[i]);
                Leave();
            }
    }
};

} // namespace vantor::engine
