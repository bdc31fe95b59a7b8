#pragma once

#include "engine/world/Object.h"

#include <string_view>

namespace vantor::engine {

/// Content names an asset that the engine makes in code as "builtin:cube".
inline constexpr std::string_view kBuiltinPrefix = "builtin:";

/// The engine's own asset of that name and class, or null.
Object* FindBuiltinAsset(std::string_view name, const ClassInfo& type);

/// The same for a reference in content; null if it is not to a built-in asset.
inline Object* ResolveBuiltinReference(std::string_view reference, const ClassInfo& type) {
    return reference.starts_with(kBuiltinPrefix) ? FindBuiltinAsset(reference.substr(kBuiltinPrefix.size()), type)
                                                 : nullptr;
}

} // namespace vantor::engine
