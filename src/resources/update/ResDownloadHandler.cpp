/*
 * Gathers a download in memory under a lock while the main thread takes it away in pieces, and
 * keeps a running checksum that covers the taken pieces too.
 */
#include "resources/update/ResDownloadHandler.h"

#include <limits>
#include <utility>

namespace vantor {
namespace {

/// Keeps a reply that never ends from filling the disk.
constexpr std::size_t kLargestFile = std::numeric_limits<int>::max();
constexpr std::size_t kSmallestPiece = 512 << 10;

} // namespace

bool ResDownloadHandler::ReceiveData(ByteView chunk) {
    mReceiveLen += chunk.size();
    if (chunk.empty() || mReceiveLen > kLargestFile)
        return false;
    mCrc = ResCrc32(chunk, mCrc);
    const std::lock_guard lock(mBufferLock);
    mRecvBuffer.insert(mRecvBuffer.end(), chunk.begin(), chunk.end());
    return true;
}

Bytes ResDownloadHandler::TakePiece() {
    // The main thread does not wait for the lock; what it misses now it can take on a later frame.
    const std::unique_lock lock(mBufferLock, std::try_to_lock);
    return lock && mRecvBuffer.size() >= kSmallestPiece ? std::exchange(mRecvBuffer, {}) : Bytes();
}

} // namespace vantor
