#pragma once

#include <string>
#include <vector>

namespace vantor::binding {
class LuaState;
}

namespace vantor::test {

/// The script reference, docs/api.md: every class and member exported into the state, with its kind and its types
/// as the binding converts them, in Markdown. The same state always gives the same text.
std::string WriteApiReference(binding::LuaState& state);

/// The classes and members, "Engine.Camera.main", whose exports do not say what they are for or what they do.
std::vector<std::string> FindUndescribed(binding::LuaState& state);

/// Where the reference is kept, below the project's root, and the command that writes it there.
inline constexpr const char* kApiReferencePath = "docs/api.md";
inline constexpr const char* kApiReferenceCommand = "tools/api-reference";

} // namespace vantor::test
