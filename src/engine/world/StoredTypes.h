#pragma once

#include "base/StringMap.h"
#include "engine/world/Object.h"

namespace vantor::engine {

/// The classes of components and assets that content may name under "type".
class StoredTypes {
public:
    static StoredTypes& Get();

    /// Each class goes by its C++ name, without namespaces.
    template <class... Classes>
    void Add() {
        (Add(ClassOf<Classes>()), ...);
    }

    /// Throws Error for an unknown name.
    const ClassInfo& Find(std::string_view name) const;

    const NameMap<const ClassInfo*>& GetAll() const { return mTypes; }

private:
    void Add(const ClassInfo& type);

    NameMap<const ClassInfo*> mTypes;
};

} // namespace vantor::engine
