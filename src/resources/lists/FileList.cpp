#include "resources/lists/FileList.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <memory_resource>
#include <unordered_set>

namespace vantor {
namespace {

constexpr std::int64_t kLargestSize = std::int64_t{1} << 35;

} // namespace

std::string FileList::FileKey(std::string_view filePath) {
    return ToLower(std::filesystem::path(ReplaceAll(filePath, "\\", "/")).lexically_normal().native());
}

std::string FileList::GetServerName(int version) {
    return fmt::format("filelistx2_{}.db", version);
}

std::vector<FileListEntry> FileList::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<FileListEntry> entries;
    entries.reserve(lines.size());
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_set<std::string_view> listed(lines.size(), &arena);
    std::unordered_set<std::string> listedFiles(lines.size());
    for (const std::string_view line : lines) {
        const std::vector<std::string_view> fields = Split(line, '|');
        // A line whose bundle or file is listed already is left out whole: two bundles in one file would each get
        // the checksum of their own line recorded for it, and at most one of them can be right.
        if (fields.size() != 5 || listed.contains(fields[0]) || !listedFiles.insert(FileKey(fields[1])).second)
            continue;
        listed.insert(fields[0]);
        const auto size = std::clamp<std::int64_t>(ParseNumber<std::int64_t>(fields[2]).value_or(0), 0, kLargestSize);
        entries.push_back({fields[0], fields[1], size, fields[3], ParseNumber<int>(fields[4]).value_or(0)});
    }
    return entries;
}

std::string FileList::FormatLine(const FileListEntry& entry) {
    return fmt::format("{}|{}|{}|{}|{}\n", entry.bundleName, entry.filePath, entry.fileSize, entry.crc, entry.priority);
}

} // namespace vantor
