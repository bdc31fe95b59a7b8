#pragma once

#include "base/Bytes.h"

namespace vantor {
class Json;
}

namespace vantor::pack {

/// A file with this ending is a recipe for the file named without it, which is made when the content is packed and so
/// need not be kept with the sources. "default.ttc.make" might hold:
///
///     {"make": "copy", "from": ["/usr/share/fonts/first.ttc", "/usr/share/fonts/second.ttc"]}
inline constexpr std::string_view kRecipeEnding = ".make";

/// The same recipe gives the same bytes. Throws Error.
Bytes CarryOutRecipe(const Json& recipe);

} // namespace vantor::pack
