/*
 * Reads the entries of a zip archive held in memory through libzip. The constructor opens the
 * archive and indexes the lowercased names, Find turns a name into an index, and the other methods
 * take that index. An entry can be read whole with Read or block by block with ReadInBlocks; both
 * throw Error unless the bytes that come out match the size the archive states.
 */
#include "base/ZipReader.h"

#include "base/ScopeExit.h"
#include "base/Text.h"

#include <zip.h>

namespace vantor {
namespace {

zip_t* Open(ByteView data) {
    // The library would take this for an archive without entries.
    if (data.empty())
        throw Error("cannot open the zip archive: it is empty");
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release([&] { zip_error_fini(&error); });
    // The 0 leaves the bytes with the caller: libzip reads them in place, so `data` must outlive
    // the archive.
    zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // The archive takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        zip_source_free(source);
        throw Error("cannot open the zip archive: {}", zip_error_strerror(&error));
    }
    return archive;
}

} // namespace

ZipReader::ZipReader(Bytes archive, std::string password)
    : mData(std::move(archive)), mPassword(std::move(password)), mArchive(Open(mData), zip_discard) {
    const auto count = static_cast<std::size_t>(zip_get_num_entries(mArchive.get(), 0));
    for (std::size_t index = 0; index < count; ++index) {
        // An entry whose name cannot be had is kept under an empty one, so that positions in
        // `mNames` stay equal to libzip's indexes.
        const char* name = zip_get_name(mArchive.get(), index, ZIP_FL_ENC_RAW);
        mIndexByLowerName.emplace(ToLower(mNames.emplace_back(name ? name : "")), index);
    }
}

std::optional<std::size_t> ZipReader::Find(std::string_view name) const {
    const std::size_t* index = FindValue(mIndexByLowerName, ToLower(name));
    return index ? std::optional(*index) : std::nullopt;
}

std::uint64_t ZipReader::GetSize(std::size_t index) const {
    zip_stat_t claimed;
    if (zip_stat_index(mArchive.get(), index, 0, &claimed) != 0 || !(claimed.valid & ZIP_STAT_SIZE))
        throw Error("cannot read the zip entry {}: {}", mNames.at(index), zip_strerror(mArchive.get()));
    return claimed.size;
}

void ZipReader::ReadInBlocks(std::size_t index, const std::function<void(ByteView)>& take) const {
    // `at` throws std::out_of_range for a bad index before libzip is asked anything.
    const auto failure = [&name = mNames.at(index)](const char* reason) {
        return Error("cannot read the zip entry {}: {}", name, reason);
    };
    const std::uint64_t stated = GetSize(index);
    zip_file_t* file =
        zip_fopen_index_encrypted(mArchive.get(), index, 0, mPassword.empty() ? nullptr : mPassword.c_str());
    if (!file)
        throw failure(zip_strerror(mArchive.get()));
    const ScopeExit close([&] { zip_fclose(file); });

    std::vector<std::uint8_t> block(std::size_t{64} << 10);
    std::uint64_t total = 0;
    // The library compares the checksum when a read reaches the end.
    while (const zip_int64_t count = zip_fread(file, block.data(), block.size())) {
        if (count < 0)
            throw failure(zip_file_strerror(file));
        total += static_cast<std::uint64_t>(count);
        // Checked before the block is handed on, so `take` never gets more than the stated size.
        // It may already have had blocks when an error is thrown, so they count only once this
        // method returns.
        if (total > stated)
            throw failure("its size is not the stated one");
        take(ByteView(block.data(), static_cast<std::size_t>(count)));
    }
    if (total != stated)
        throw failure("its size is not the stated one");
}

Bytes ZipReader::Read(std::size_t index, std::size_t limit) const {
    const auto failure = [&name = mNames.at(index)](const char* reason) {
        return Error("cannot read the zip entry {}: {}", name, reason);
    };
    zip_stat_t claimed;
    if (zip_stat_index(mArchive.get(), index, 0, &claimed) != 0)
        throw failure(zip_strerror(mArchive.get()));
    zip_file_t* file =
        zip_fopen_index_encrypted(mArchive.get(), index, 0, mPassword.empty() ? nullptr : mPassword.c_str());
    if (!file)
        throw failure(zip_strerror(mArchive.get()));
    const ScopeExit close([&] { zip_fclose(file); });

    // The library compares the checksum when a read reaches the end.
    Bytes content = CollectUnpacked(claimed.size, limit, [&](std::span<std::uint8_t> space) {
        // A negative count must be caught before the cast, which would turn it into a huge length.
        const zip_int64_t count = zip_fread(file, space.data(), space.size());
        if (count < 0)
            throw failure(zip_file_strerror(file));
        return static_cast<std::size_t>(count);
    });
    // It checks nothing, though, for an entry that claims to have no packed bytes.
    if (content.size() != claimed.size)
        throw failure("its size is not the stated one");
    return content;
}

} // namespace vantor
