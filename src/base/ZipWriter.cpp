#include "base/ZipWriter.h"

#include "base/Error.h"
#include "base/ScopeExit.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace vantor {
namespace {

constexpr unsigned kDeflateLevel = 6;

/// The library turns times into the format's wall-clock dates by the local time zone.
std::time_t EarliestZipTime() {
    std::tm date{};
    date.tm_year = 80;
    date.tm_mday = 1;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

/// Feeds one entry to the library. A plain buffer source would do but for the date: encryption derives a check byte
/// from the source's own time, so one that is set afterwards makes the entry unreadable.
struct EntrySource {
    static zip_int64_t Serve(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& source = *static_cast<EntrySource*>(self);
        switch (command) {
        case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
        case ZIP_SOURCE_OPEN: source.unread = source.content; return 0;
        case ZIP_SOURCE_READ: {
            const std::size_t count = std::min<std::size_t>(length, source.unread.size());
            std::copy_n(source.unread.begin(), count, static_cast<std::uint8_t*>(data));
            source.unread = source.unread.subspan(count);
            return static_cast<zip_int64_t>(count);
        }
        case ZIP_SOURCE_STAT: {
            auto& status = *static_cast<zip_stat_t*>(data);
            zip_stat_init(&status);
            status.valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            status.size = source.content.size();
            status.mtime = source.time;
            return sizeof status;
        }
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: return 0;
        default: return -1;
        }
    }

    ByteView content;
    std::time_t time = 0;
    ByteView unread;
};

bool Add(zip_t* archive, const std::string& name, EntrySource& content, const std::string& password) {
    zip_source_t* source = zip_source_function(archive, EntrySource::Serve, &content);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const bool isFolder = name.ends_with('/');
    const zip_uint32_t mode = isFolder ? S_IFDIR | 0755 : S_IFREG | 0644;
    if (zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16) != 0 ||
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kDeflateLevel) != 0)
        return false;
    return password.empty() || isFolder ||
           zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0;
}

Bytes ReadAll(zip_source_t* buffer) {
    zip_stat_t status;
    if (zip_source_stat(buffer, &status) == 0 && zip_source_open(buffer) == 0) {
        const ScopeExit close([&] { zip_source_close(buffer); });
        Bytes data(status.size);
        if (zip_source_read(buffer, data.data(), data.size()) == static_cast<zip_int64_t>(data.size()))
            return data;
    }
    throw Error("cannot write the zip archive: {}", zip_error_strerror(zip_source_error(buffer)));
}

} // namespace

Bytes WriteZip(std::span<const ZipEntry> entries, const std::string& password) {
    // The library writes nothing at all for an archive without entries; the format has a bare end record.
    if (entries.empty()) {
        Bytes endRecord = ToBytes("PK\5\6");
        endRecord.resize(22);
        return endRecord;
    }

    std::vector<EntrySource> sources(entries.size());
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr) : nullptr;
    if (!archive)
        throw Error("cannot begin a zip archive");
    zip_source_keep(buffer.get());
    const ScopeExit discard([&] { zip_discard(archive); });

    const std::time_t time = EarliestZipTime();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sources[i] = {entries[i].content, time, {}};
        if (!Add(archive, entries[i].name, sources[i], password))
            throw Error("cannot add the zip entry {}: {}", entries[i].name, zip_strerror(archive));
    }
    if (zip_close(archive) != 0)
        throw Error("cannot write the zip archive: {}", zip_strerror(archive));
    archive = nullptr;
    return ReadAll(buffer.get());
}

} // namespace vantor
