/*
 * Joins a relative path to a root folder that the build passes in as a macro.
 */
#include "support/ProjectPaths.h"

namespace vantor::test {

std::string SourcePath(std::string_view relative) {
    return std::string(VANTOR_SOURCE_DIR "/").append(relative);
}

std::string BuildPath(std::string_view relative) {
    return std::string(VANTOR_BUILD_DIR "/").append(relative);
}

} // namespace vantor::test
