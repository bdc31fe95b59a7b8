#pragma once

#include <string>

namespace vantor::binding {
class LuaState;
}

namespace vantor::test {

/// The script reference, docs/api.md: every class and member exported into the state, with its kind and its types
/// as the binding converts them, in Markdown. The same state always gives the same text.
std::string WriteApiReference(binding::LuaState& state);

/// Where the reference is kept, below the project's root, and the command that writes it there.
inline constexpr const char* kApiReferencePath = "docs/api.md";
inline constexpr const char* kApiReferenceCommand = "tools/api-reference";

} // namespace vantor::test
