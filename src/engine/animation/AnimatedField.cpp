/*
 * Resolves a name to a field of an object, then reads and writes that field as up to four floats.
 * Find walks the object's field list once to learn the field's kind and lane letters, and keeps
 * only the target, the name and a setter choice. Read and Write then go through a setter where one
 * is needed, or else build a fresh Access, which does all its work while it is constructed. Both
 * need a living target, since they dereference it as it is.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Guarded.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

/// Finds one field in an object's list, notes its value, and overwrites the lanes asked for. The list is walked each
/// time because it shows some fields through temporaries, whose addresses cannot be kept.
class AnimatedField::Access final : public FieldVisitor {
public:
    // With no lanes given this only reads. The results below have their initial values before the
    // body runs, so the visit can fill them in.
    Access(Object& target, std::string_view name, const Vec4& newValue = {}, unsigned lanes = 0)
        : mName(name), mNewValue(newValue), mLanes(lanes) {
        target.ListFields(*this);
    }

    std::optional<Kind> FoundKind;
    std::string_view Letters;
    Vec4 OldValue;
    bool Changed = false;

private:
    // Only an outermost field of the right name is entered. While inside it, nested fields are
    // refused, so a field made of further named fields yields no kind and counts as not found.
    bool EnterField(std::string_view name) override { return !mInside && (mInside = name == mName); }
    bool EnterItem(std::size_t) override { return false; }
    void Leave() override { mInside = false; }

    template <class T>
    void Exchange(T& field, int lane, T value) {
        // The old value is noted even when the lane is not written, which is what makes a plain
        // read work. Changed stays true once one lane has differed.
        OldValue[lane] = static_cast<float>(field);
        if (mLanes >> lane & 1)
            Changed |= std::exchange(field, value) != value;
    }

    void VisitBool(bool& value) override {
        FoundKind = Kind::Whole;
        Exchange(value, 0, mNewValue.x >= 0.5f);
    }
    void VisitInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest) override {
        FoundKind = Kind::Whole;
        // Rounding comes before the limits: 2.7 in a range of 0 to 2 becomes 3 and then 2.
        Exchange(value, 0, Clamp<std::int64_t>(RoundToInt(mNewValue.x), lowest, highest));
    }
    void VisitDouble(double& value) override {
        FoundKind = Kind::Floats;
        Exchange<double>(value, 0, mNewValue.x);
    }
    void VisitFloats(std::span<float> values, std::string_view letters) override {
        // More numbers than there are lanes: FoundKind stays unset, so Find reports no such field.
        if (values.size() > 4)
            return;
        FoundKind = Kind::Floats;
        Letters = letters;
        for (int lane = 0; lane < std::ssize(values); ++lane)
            Exchange(values[lane], lane, mNewValue[lane]);
    }
    void VisitRotation(Quat& value) override {
        FoundKind = Kind::Rotation;
        // The letters name Euler angles, although the value itself crosses as four quaternion
        // lanes. So "rotation.y" gives lane 1, which is not the y that Read returns.
        Letters = "xyz";
        OldValue = ToLanes(value);
        if (mLanes != 0)
            Changed = std::exchange(value, ToRotation(mNewValue)) != ToRotation(mNewValue);
    }

    std::string_view mName;
    Vec4 mNewValue;
    unsigned mLanes;
    bool mInside = false;
};

AnimatedField::Setter AnimatedField::FindSetter(const Object& target, std::string_view name) {
    if (Is<SceneObject>(target))
        return name == "active" ? Setter::Active : Setter::None;
    if (!Is<Transform>(target))
        return name == "enabled" ? Setter::Enabled : Setter::None;
    return name == "position"   ? Setter::Position
           : name == "rotation" ? Setter::Rotation
           : name == "scale"    ? Setter::Scale
                                : Setter::None;
}

std::optional<AnimatedField> AnimatedField::Find(Object& target, std::string_view name, int& lane) {
    const std::size_t dot = name.find('.');
    const std::string_view letter = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    AnimatedField field;
    field.mTarget = target;
    field.mName = name.substr(0, dot);
    field.mSetter = FindSetter(target, field.mName);

    Access access(target, field.mName);
    // The enabled flag is reached through the component's own methods, so it need not appear in
    // the field list.
    if (field.mSetter == Setter::Enabled)
        access.FoundKind = Kind::Whole;
    const std::size_t index = access.Letters.find(letter);
    // A field with letters needs exactly one, and a field without them takes none. With the
    // letters "rgba", "color.a" gives lane 3; "color" finds the empty text at 0 but fails on its
    // size, as does "color.rg" with two letters.
    if (!access.FoundKind || index == std::string_view::npos || letter.size() != (access.Letters.empty() ? 0 : 1))
        return std::nullopt;
    field.mKind = *access.FoundKind;
    lane = static_cast<int>(index);
    return field;
}

Vec4 AnimatedField::Read() const {
    // The flag fills all four lanes with 0 or 1; lane 0 is the one that counts.
    if (mSetter == Setter::Enabled)
        return Vec4(static_cast<Component&>(*mTarget).IsEnabled());
    return Access(*mTarget, mName).OldValue;
}

void AnimatedField::Write(const Vec4& value, unsigned lanes) const {
    Object& target = *mTarget;
    const auto transform = [&]() -> Transform& { return static_cast<Transform&>(target); };
    // Takes the new number where a lane's bit is set and keeps the old one elsewhere: (1, 2, 3)
    // with 9 in every lane and lanes = 2 becomes (1, 9, 3).
    const auto merged = [&](const Vec3& old) {
        return glm::mix(old, Vec3(value), glm::bvec3(lanes & 1, lanes & 2, lanes & 4));
    };

    // A value that stands still is not written again, since moving a transform wakes everything below it.
    switch (mSetter) {
    case Setter::Position:
        if (const Vec3 old = transform().GetLocalPosition(); merged(old) != old)
            transform().SetLocalPosition(merged(old));
        return;
    case Setter::Scale:
        if (const Vec3 old = transform().GetLocalScale(); merged(old) != old)
            transform().SetLocalScale(merged(old));
        return;
    case Setter::Rotation:
        // Compared as the transform would store it, which normalises once more.
        if (glm::normalize(ToRotation(value)) != transform().GetLocalRotation())
            transform().SetLocalRotation(ToRotation(value));
        return;
    // These two flags have a single lane, so the mask is not looked at.
    case Setter::Active: return static_cast<SceneObject&>(target).SetActive(value.x >= 0.5f);
    case Setter::Enabled: return static_cast<Component&>(target).SetEnabled(value.x >= 0.5f);
    case Setter::None:
        // The walk is over before OnFieldsSet runs, and a value that stays the same does not
        // trigger it.
        if (Access(target, mName, value, lanes).Changed)
            Guarded(target, [&] { target.OnFieldsSet(); });
    }
}

} // namespace vantor::engine
