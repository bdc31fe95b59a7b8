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

    /// Unpacks whole or not at all: false, after a log line, if an entry is damaged or would land outside `folder`,
    /// if the archive unpacks to more than 256 MiB or than the disk has room for, or if an entry's place is taken by
    /// a folder, a link or one of the client's own files. Entries are unpacked into a folder of their own inside
    /// `folder` first, and moved into place once all are whole. Folders that have no entry of their own are made.
    static bool UnzipFile(const std::string& archivePath, const std::string& folder, const std::string& password);

    /// Opens an archive in memory. Throws Error.
    static ZipReader CreateZipFile(Bytes archive) { return ZipReader(std::move(archive)); }

    /// The content of the first entry with that name in any letter case, if any. Throws Error if it is damaged.
    static std::optional<Bytes> GetUnzipData(const ZipReader& archive, std::string_view name);
};

} // namespace vantor
