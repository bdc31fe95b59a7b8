#pragma once

#include "base/Assert.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vantor::engine {

class Object;

/// Names one object for good: a slot of the world's table, and which of that slot's tenants is meant.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;

    /// Unique among all objects ever made; serves as a map key or an instance id.
    std::uint64_t GetId() const { return std::uint64_t{generation} << 32 | slot; }
};

namespace detail {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    /// The ClassInfo::index of the object.
    std::uint32_t classIndex = 0;
};
/// The world's table. Slot 0 is always empty, so an unset handle needs no special case.
extern const Slot* gSlots;
/// Whether the handle is unset, names a destroyed object or names a T. Defined in Object.h.
template <class T>
bool AdmitsHandle(Handle handle);
} // namespace detail

/// The object, or null once it is destroyed.
inline Object* Resolve(Handle handle) {
    const detail::Slot& slot = detail::gSlots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

[[noreturn]] void ThrowMissingObject();

/// How everything but the world holds an object: it owns nothing, and reads as empty once the object is
/// destroyed. Following an empty one with * or -> throws Error. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : mHandle(object.GetHandle()) {}
    Ref(T* object) : mHandle(object ? object->GetHandle() : Handle()) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : mHandle(other.GetHandle()) {}

    /// The handle must be unset or name a T.
    explicit Ref(Handle handle) : mHandle(handle) { VANTOR_ASSERT(detail::AdmitsHandle<T>(handle)); }

    T* Get() const { return static_cast<T*>(Resolve(mHandle)); }
    Handle GetHandle() const { return mHandle; }

    explicit operator bool() const { return Resolve(mHandle) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowMissingObject();
        return *object;
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return Resolve(a.mHandle) == Resolve(b.mHandle); }

private:
    Handle mHandle;
};

} // namespace vantor::engine
