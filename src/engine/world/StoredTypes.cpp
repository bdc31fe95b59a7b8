/*
 * Maps class names to their ClassInfo, refusing a class without a make function, so that whatever
 * Find returns has one.
 */
#include "engine/world/StoredTypes.h"

#include "base/Error.h"
#include "base/Permanent.h"

namespace vantor::engine {

StoredTypes& StoredTypes::Get() {
    static StoredTypes& types = MakePermanent<StoredTypes>();
    return types;
}

void StoredTypes::Add(const ClassInfo& type) {
    if (!type.make)
        throw Error("the stored type {} needs a public constructor without arguments", type.name);
    // An existing entry is left in place, so adding the same class twice is harmless.
    if (mTypes.try_emplace(type.name, &type).first->second != &type)
        throw Error("two stored types are named {}", type.name);
}

const ClassInfo& StoredTypes::Find(std::string_view name) const {
    if (const auto* type = FindValue(mTypes, name))
        return **type;
    throw Error("unknown type \"{}\"", name);
}

} // namespace vantor::engine
