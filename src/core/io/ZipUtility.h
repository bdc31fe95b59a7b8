#pragma once

#include "base/ZipReader.h"

#include <functional>

namespace vantor {

/// BZip2 of whole buffers, and zip archives in memory and on disk. An empty password is none.
class ZipUtility {
public:
    /// Returns true to leave out a file, or a folder with all that is in it.
    using ZipFilter = std::function<bool(const std::string& path, const std::string& name, bool isFolder)>;

    /// Nothing, after a log line, unless the bytes are a sound BZip2 stream.
    static std::optional<Bytes> UnzipData(ByteView compressed);
    static Bytes ZipData(ByteView data);

    /// Archives files and folders under their own names. False if one of `paths` cannot be read; an earlier file at
    /// `archivePath` then stays as it was, and otherwise an empty one is left. Throws Error if writing fails.
    static bool ZipFileList(const std::vector<std::string>& paths, const std::string& archivePath,
                            const std::string& password, const ZipFilter& filter);

    /// Stops with false, after a log line, at the first entry that is damaged, would land outside `folder`, or lies in
    /// a folder that neither exists nor has an earlier entry. What was extracted until then stays.
    static bool UnzipFile(const std::string& archivePath, const std::string& folder, const std::string& password);

    /// Opens an archive in memory. Throws Error.
    static ZipReader CreateZipFile(Bytes archive) { return ZipReader(std::move(archive)); }

    /// The content of the first entry with that name in any letter case, if any. Throws Error if it is damaged.
    static std::optional<Bytes> GetUnzipData(const ZipReader& archive, std::string_view name);
};

} // namespace vantor
