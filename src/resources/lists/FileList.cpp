#include "resources/lists/FileList.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory_resource>
#include <unordered_set>

namespace vantor {
namespace {

constexpr std::int64_t kLargestSize = std::int64_t{1} << 35;

} // namespace

std::string FileList::GetServerName(int version) {
    return fmt::format("filelistx2_{}.db", version);
}

std::vector<FileListEntry> FileList::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<FileListEntry> entries;
    entries.reserve(lines.size());
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_set<std::string_view> listed(lines.size(), &arena);
    for (const std::string_view line : lines) {
        const std::vector<std::string_view> fields = Split(line, '|');
        if (fields.size() != 5 || !listed.insert(fields[0]).second)
            continue;
        const auto size = std::clamp<std::int64_t>(ParseNumber<std::int64_t>(fields[2]).value_or(0), 0, kLargestSize);
        entries.push_back({fields[0], fields[1], size, fields[3], ParseNumber<int>(fields[4]).value_or(0)});
    }
    return entries;
}

std::string FileList::FormatLine(const FileListEntry& entry) {
    return fmt::format("{}|{}|{}|{}|{}\n", entry.bundleName, entry.filePath, entry.fileSize, entry.crc, entry.priority);
}

} // namespace vantor
