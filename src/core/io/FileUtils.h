#pragma once

#include "base/Bytes.h"
#include "engine/world/Routine.h"

#include <functional>
#include <string>

namespace vantor {

/// Reads of whole files. A path is a URL, an absolute path, or a path relative to the packaged data folder.
class FileUtils {
public:
    using DataCallback = std::function<void(const Bytes&)>;

    /// These two wait for the content. A failure gives no bytes, or the text "[]", and is not logged.
    static Bytes GetFileData(std::string_view path);
    static std::string GetFileDataString(std::string_view path);

    /// Reads in the background. A failure is logged, and the callback is then not called.
    static void GetFileDataAsync(std::string_view path, DataCallback callback);
    /// The same, as a routine for the caller to run.
    static engine::Routine GetFileDataAyncIter(std::string_view path, DataCallback callback);

    /// Joins with one "/", and turns every backslash into one. An absolute `second` stands alone.
    static std::string CombinePath(std::string_view first, std::string_view second);
};

} // namespace vantor
