#pragma once

#include <cstdint>
#include <string>

namespace vantor {

/// One file to download, shared by the bookkeeping and the workers. Main thread only: the save thread gets copies of
/// what it needs.
struct ResDownloadTask {
    std::string bundleName;
    std::string filePath;
    std::string url;
    std::uint64_t crc32 = 0;
    std::int64_t fileSize = 0;
    int priority = 0;
    /// Its place in the file list.
    std::size_t listOrder = 0;

    /// The batch it belongs to, and whether that batch has counted it as done.
    int tag = 0;
    bool isAdded = false;

    /// Handed to the downloader and not yet reported back.
    bool isDownloading = false;
    /// A worker is fetching it.
    bool isUsing = false;
    /// Verified, and with the save thread.
    bool isSaving = false;
    /// Attempts made in this round.
    int retryCount = 0;
    /// The file has been written.
    bool result = false;
};

} // namespace vantor
