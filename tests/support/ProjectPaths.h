#pragma once

#include <string>
#include <string_view>

namespace vantor::test {

/// A path below the project's root, such as "tests/base/data/plain.zip".
std::string SourcePath(std::string_view relative);

/// A path below the build folder, such as "bin/vantor-client".
std::string BuildPath(std::string_view relative);

} // namespace vantor::test
