#pragma once

#include "base/Bytes.h"

#include <functional>

namespace vantor {
class Json;
}

namespace vantor::pack {

/// A file with this ending is a recipe for the file named without it, which is made when the content is packed and so
/// need not be kept with the sources. "default.ttc.make" might hold:
///
///     {"make": "copy", "from": ["/usr/share/fonts/first.ttc", "/usr/share/fonts/second.ttc"]}
inline constexpr std::string_view kRecipeEnding = ".make";

/// Gives the content of a file that a recipe names. Throws Error.
using InputReader = std::function<Bytes(std::string_view name)>;

/// Its inputs lie in `folder`, as files or as recipes without inputs. The same recipe gives the same bytes. Throws
/// Error.
Bytes CarryOutRecipe(const Json& recipe, const std::string& folder);

} // namespace vantor::pack
