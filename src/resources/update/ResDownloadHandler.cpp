#include "resources/update/ResDownloadHandler.h"

#include <limits>

namespace vantor {
namespace {

/// The list may claim anything; a file that really is larger grows its buffer as it comes.
constexpr std::int64_t kLargestReservation = 256 << 20;
/// Keeps a reply that never ends from taking all memory.
constexpr std::size_t kLargestFile = std::numeric_limits<int>::max();

} // namespace

ResDownloadHandler::ResDownloadHandler(std::int64_t listedSize) {
    if (listedSize > 0 && listedSize <= kLargestReservation)
        mRecvBuffer.reserve(listedSize);
}

bool ResDownloadHandler::ReceiveData(ByteView chunk) {
    if (chunk.empty() || chunk.size() > kLargestFile - mRecvBuffer.size())
        return false;
    mRecvBuffer.insert(mRecvBuffer.end(), chunk.begin(), chunk.end());
    mCrc = ResCrc32(chunk, mCrc);
    return true;
}

} // namespace vantor
