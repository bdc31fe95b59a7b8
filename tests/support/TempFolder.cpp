/*
 * Makes a uniquely named folder on construction and deletes it on destruction, with file access by
 * relative path in between.
 */
#include "support/TempFolder.h"

#include "base/Error.h"
#include "base/Files.h"

#include <filesystem>
#include <fstream>

namespace vantor::test {

TempFolder::TempFolder() : mPath(std::filesystem::temp_directory_path() / "vantor-test-XXXXXX") {
    // mkdtemp replaces the six X's in place, so from here on mPath holds the real name.
    if (!::mkdtemp(mPath.data()))
        throw Error("cannot make {}", mPath);
}

TempFolder::~TempFolder() {
    // The overload with an error code reports failure without throwing a filesystem error out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::string TempFolder::Write(std::string_view relative, std::string_view content) const {
    const std::filesystem::path path = *this / relative;
    std::filesystem::create_directories(path.parent_path());
    // The test covers both opening and writing; binary mode keeps the bytes as given.
    if (!(std::ofstream(path, std::ios::binary) << content))
        throw Error("cannot write {}", path.string());
    return path;
}

std::string TempFolder::Read(std::string_view relative) const {
    const std::optional<Bytes> content = ReadFile(*this / relative);
    if (!content)
        throw Error("cannot read {}", *this / relative);
    return std::string(AsText(*content));
}

} // namespace vantor::test
