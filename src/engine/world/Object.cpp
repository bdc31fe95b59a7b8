/*
 * Registers classes, hands new objects to the table and destroys objects, later or at once.
 * Destroy only books a time; DestroyNow marks the object, tears it down and then empties its slot,
 * and the table carries out booked destructions through it too.
 */
#include "engine/world/Object.h"

#include "base/Error.h"
#include "base/Permanent.h"
#include "base/ScopeExit.h"
#include "engine/world/Guarded.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"

#include <cxxabi.h>

namespace vantor::engine {
namespace {

std::string PlainNameOf(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const ScopeExit release([&] { std::free(demangled); });
    const std::string_view name = demangled ? demangled : type.name();
    // Without a colon, rfind gives npos and npos + 1 is 0, so the whole name stays: "a::b::Lamp"
    // gives "Lamp".
    return std::string(name.substr(name.rfind(':') + 1));
}

bool RefuseLoneTransform(Object& object) {
    const Transform* transform = Cast<Transform>(&object);
    if (!transform || transform->GetSceneObject().IsDying())
        return false;
    Log::Warning("The transform of '{}' cannot be destroyed without its object", object.GetName());
    return true;
}

} // namespace

void ThrowMissingObject() {
    throw Error("the object is missing or has been destroyed");
}

const ClassInfo& detail::NewClass(const std::type_info& type, std::unique_ptr<Object> (*make)(),
                                  bool (*accepts)(const Object&)) {
    static std::uint32_t count = 0;
    // Indices stay within 0 to 1023 because IsOfClass uses them in arrays of kMaxClasses answers.
    if (count == ClassInfo::kMaxClasses)
        throw Error("more than {} classes of objects", ClassInfo::kMaxClasses);
    return MakePermanent<ClassInfo>(ClassInfo{count++, PlainNameOf(type), make, accepts});
}

Object& detail::Adopt(std::unique_ptr<Object> object, const ClassInfo& type) {
    return ObjectTable::Get().Add(std::move(object), type);
}

void Destroy(Object& object, float delay) {
    if (!object.IsDying() && !RefuseLoneTransform(object))
        ObjectTable::Get().DestroyAt(object, Time::GetTime() + (delay > 0 ? delay : 0));
}

void DestroyNow(Object& object) {
    if (object.mDying || RefuseLoneTransform(object))
        return;
    // Set first, so that a DestroyNow reached from TearDown returns and a scene object's transform
    // is let go. Remove comes last because references must still resolve during TearDown.
    object.mDying = true;
    Guarded(object, [&] { object.TearDown(); });
    ObjectTable::Get().Remove(object);
}

} // namespace vantor::engine
