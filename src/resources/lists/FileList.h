#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// One line of a file list. The texts point into the list.
struct FileListEntry {
    std::string_view bundleName;
    /// Relative to the platform's folder on the server and in the package, and to the writable folder.
    std::string_view filePath;
    /// Only a hint. Never negative, and small enough for any number of them to be added up.
    std::int64_t fileSize = 0;
    /// The content's ResCrc32 in decimal.
    std::string_view crc;
    /// Higher ones are downloaded first.
    int priority = 0;
};

/// The list of all the bundles of one resource version: lines of "bundle|path|size|checksum|priority", stored as BZip2.
class FileList {
public:
    static constexpr std::string_view kPackagedName = "filelistx2.db";
    static std::string GetServerName(int version);

    /// Skips lines with another number of fields, and later lines for the same bundle or the same file, however its
    /// path is spelt. A bad number reads as 0.
    static std::vector<FileListEntry> Parse(std::string_view text);
    /// What every spelling of one file's path has in common, as Parse compares them: separators made "/", the path
    /// normalised, and case ignored, since a phone's writable folder may ignore it too.
    static std::string FileKey(std::string_view filePath);
    static std::string FormatLine(const FileListEntry& entry);
};

} // namespace vantor
