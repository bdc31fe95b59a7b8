#pragma once

#include "base/Bytes.h"
#include "base/StringMap.h"
#include "base/Unpacking.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace vantor {

/// A zip archive held in memory, whose entries are unpacked on demand. One thread at a time may use it.
class ZipReader {
public:
    /// Throws Error if the bytes are not an archive. The password serves the entries that need one.
    explicit ZipReader(Bytes archive, std::string password = {});

    /// The entries in archive order, their names taken as UTF-8. A folder's ends in "/". Nothing vouches for a name:
    /// check it before using it as a path.
    const std::vector<std::string>& GetNames() const { return mNames; }

    /// The index of the first entry with that name, in any letter case.
    std::optional<std::size_t> Find(std::string_view name) const;

    /// The size that the entry states for its content, which Read holds it to. Throws Error if it cannot be read.
    std::uint64_t GetSize(std::size_t index) const;

    /// The content handed over in blocks as it is unpacked, so that no more than a block is held at once: the whole
    /// of it only once no Error was thrown, which happens as for Read, and if it is not the stated size.
    void ReadInBlocks(std::size_t index, const std::function<void(ByteView)>& take) const;

    /// Throws Error if the entry is damaged, the password is wrong, or the content is larger than `limit`.
    Bytes Read(std::size_t index, std::size_t limit = kMaxUnpackedSize) const;

private:
    Bytes mData;
    std::string mPassword;
    std::unique_ptr<zip, void (*)(zip*)> mArchive;
    std::vector<std::string> mNames;
    NameMap<std::size_t> mIndexByLowerName;
};

} // namespace vantor
