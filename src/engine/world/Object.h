#pragma once

#include "engine/world/Ref.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace vantor::engine {

class FieldVisitor;

/// What the engine knows about a class of objects. There is one per class; see ClassOf.
struct ClassInfo {
    static constexpr std::size_t kMaxClasses = 1024;

    std::uint32_t index = 0;
    /// The C++ name without its namespaces.
    std::string name;
    /// Null for a class that cannot be made without arguments.
    std::unique_ptr<Object> (*make)() = nullptr;
    /// Whether an object is of this class or of one derived from it.
    bool (*accepts)(const Object&) = nullptr;
    /// The frame phases that components of this class have turned out not to use, one bit each.
    mutable unsigned unusedPhases = 0;
};

/// Base of scene objects, components and assets.
///
/// Who holds an object and who destroys it is told in docs/architecture.md, "Who owns what". The memory of a
/// destroyed object is kept until the frame ends, so a function that calls out may still ask IsAlive of `this` or of
/// an argument afterwards. Anything kept for longer is a Ref. Main thread only.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return mHandle; }
    const ClassInfo& GetClass() const { return *mClass; }
    bool IsAlive() const { return Resolve(mHandle) == this; }
    /// True from the moment its destruction begins.
    bool IsDying() const { return mDying; }

    /// A component answers with the name of its scene object.
    virtual const std::string& GetName() const { return mName; }
    virtual void SetName(std::string name) { mName = std::move(name); }

    /// A hidden object is somebody's internal tool: searches skip it, and it outlives scene loads and the release
    /// of unused assets until its maker destroys it.
    bool IsHidden() const { return mHidden; }
    void SetHidden(bool hidden) { mHidden = hidden; }

    /// Lists the authored fields, the base class's first. The one list serves reading, copying and animating.
    virtual void ListFields(FieldVisitor& /*fields*/) {}

    /// The listed fields were written directly: check them and drop what was derived from them. May come before
    /// a component's OnCreate. Throwing Error rejects the content that was being read.
    virtual void OnFieldsSet() {}

    /// This object is a new copy of `source`, which has the same class. For state that is not in the field list.
    virtual void OnCopied(const Object& /*source*/) {}

protected:
    Object() = default;

    /// Last call, while references to the object still work. A component gets it only if it got OnCreate.
    virtual void OnDestroy() {}

private:
    friend class ObjectTable;
    friend void DestroyNow(Object& object);

    /// Takes the object out of whatever it is part of, and sends OnDestroy.
    virtual void TearDown() { OnDestroy(); }

    Handle mHandle;
    const ClassInfo* mClass = nullptr;
    std::string mName;
    bool mDying = false;
    bool mHidden = false;
};

/// Base of the objects that stand outside the scene: textures, meshes, materials, clips, descriptors.
class Asset : public Object {};

namespace detail {
template <class T>
[[gnu::noinline]] bool FindIs(const Object& object) {
    const Object* pointer = &object;
    return dynamic_cast<const T*>(pointer) != nullptr;
}

/// Whether the object, whose class has that index, is a T. One table look-up after the first time, inlined where it
/// is asked, since every script call asks it of its object.
template <class T>
[[gnu::always_inline]] inline bool IsOfClass(std::uint32_t classIndex, const Object& object) {
    enum Answer : std::uint8_t { Unknown, No, Yes };
    static constinit Answer answers[ClassInfo::kMaxClasses] = {};
    Answer& answer = answers[classIndex];
    if (answer == Unknown) [[unlikely]]
        answer = FindIs<T>(object) ? Yes : No;
    return answer == Yes;
}

template <class T>
T* CastKnown(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<T*>(object);
    else
        return dynamic_cast<T*>(object);
}
} // namespace detail

/// Whether the object is a T, which may also be an interface.
template <class T>
bool Is(const Object& object) {
    return detail::IsOfClass<T>(object.GetClass().index, object);
}

/// The object as a T, or null.
template <class T>
T* Cast(Object* object) {
    return object && Is<T>(*object) ? detail::CastKnown<T>(object) : nullptr;
}

/// The object that the handle names as a T; null once it is destroyed or if it is no T. It reads the class from the
/// world's table rather than from the object, which spares a script call two loads that wait on each other.
template <class T>
[[gnu::always_inline]] inline T* ResolveAs(Handle handle) {
    const detail::Slot& slot = detail::gSlots[handle.slot];
    if (slot.generation != handle.generation || !slot.object || !detail::IsOfClass<T>(slot.classIndex, *slot.object))
        return nullptr;
    return detail::CastKnown<T>(slot.object);
}

template <class T>
bool detail::AdmitsHandle(Handle handle) {
    const Object* object = Resolve(handle);
    return !object || Is<T>(*object);
}

namespace detail {
const ClassInfo& NewClass(const std::type_info& type, std::unique_ptr<Object> (*make)(),
                          bool (*accepts)(const Object&));
Object& Adopt(std::unique_ptr<Object> object, const ClassInfo& type);
} // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo& info = []() -> const ClassInfo& {
        std::unique_ptr<Object> (*make)() = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            make = [] { return std::unique_ptr<Object>(new T()); };
        return detail::NewClass(typeid(T), make, &Is<T>);
    }();
    return info;
}

/// Makes an asset. Scene objects come from SceneObject::Create, components from SceneObject::AddComponent.
template <std::derived_from<Asset> T, class... Args>
T& Create(Args&&... args) {
    return static_cast<T&>(detail::Adopt(std::make_unique<T>(std::forward<Args>(args)...), ClassOf<T>()));
}

/// The same for an asset that is its maker's own tool, and that its maker destroys.
template <std::derived_from<Asset> T, class... Args>
T& CreateHidden(Args&&... args) {
    T& asset = Create<T>(std::forward<Args>(args)...);
    asset.SetHidden(true);
    return asset;
}

/// Destroys the object at the end of the frame in which `delay` seconds have passed. A scene object takes its
/// components and descendants with it. A transform only goes with its object: asking logs a warning.
void Destroy(Object& object, float delay = 0);

/// The same, at once. Harmless for an object that is destroyed already.
void DestroyNow(Object& object);

/// Destroys what `reference` names, if anything, at once, and empties it.
template <class T>
void DestroyNow(Ref<T>& reference) {
    if (T* object = reference.Get())
        DestroyNow(*object);
    reference = nullptr;
}

} // namespace vantor::engine
