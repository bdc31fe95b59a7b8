/*
 * Packs and unpacks BZip2 data in memory through libbzip2. Compression is one library call into a
 * buffer sized for the worst case. Decompression gives CollectUnpacked a callback that fills the
 * space it is handed and returns the number of bytes written; the stream state outlives each call,
 * so the next one goes on where the last stopped.
 */
#include "base/BZip2.h"

#include "base/ScopeExit.h"

#include <bzlib.h>

#include <limits>

namespace vantor {
namespace {

constexpr int kBlockSize = 9;

// The library counts in unsigned, so a larger size is refused here; a plain cast would turn
// 4294967296 into 0.
unsigned CheckedLength(std::size_t length) {
    if (length > std::numeric_limits<unsigned>::max())
        throw Error("{} bytes are too many for BZip2", length);
    return static_cast<unsigned>(length);
}

/// The library does not write through its input pointers, but does not say so in their type, and refuses null.
char* AsInput(ByteView data) {
    return const_cast<char*>(data.empty() ? "" : AsText(data).data());
}

// The two named codes are negative as well, so they must be tested before the general case. BZ_OK
// and BZ_STREAM_END are not negative and pass.
void Check(int status) {
    if (status == BZ_DATA_ERROR_MAGIC)
        throw Error("the data is not a BZip2 stream");
    if (status == BZ_DATA_ERROR)
        throw Error("the BZip2 stream is damaged");
    if (status < 0)
        throw Error("BZip2 failed with code {}", status);
}

} // namespace

Bytes CompressBZip2(ByteView data) {
    // The worst case that the library documents.
    Bytes output(data.size() + data.size() / 100 + 601);
    // Holds the capacity going in and the compressed size coming out. For 1000 bytes of input the
    // capacity is 1000 + 10 + 601 = 1611.
    unsigned length = CheckedLength(output.size());
    Check(BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(output.data()), &length, AsInput(data),
                                   CheckedLength(data.size()), kBlockSize, 0, 0));
    output.resize(length);
    return output;
}

Bytes DecompressBZip2(ByteView compressed, std::size_t limit) {
    bz_stream stream{};
    stream.next_in = AsInput(compressed);
    stream.avail_in = CheckedLength(compressed.size());
    Check(BZ2_bzDecompressInit(&stream, 0, 0));
    // Declared only after the first init has succeeded, and runs as well when the callback or
    // CollectUnpacked throws.
    const ScopeExit release([&] { BZ2_bzDecompressEnd(&stream); });

    // Lives outside the callback: once it is set, a further call skips the loop and returns 0.
    bool ended = false;
    return CollectUnpacked(4 * compressed.size(), limit, [&](std::span<std::uint8_t> space) {
        stream.next_out = reinterpret_cast<char*>(space.data());
        stream.avail_out = CheckedLength(space.size());
        while (!ended && stream.avail_out > 0) {
            const int status = BZ2_bzDecompress(&stream);
            Check(status);
            if (status == BZ_STREAM_END) {
                // The unread input now begins right after the finished stream. Another "BZh"
                // signature starts the next stream; any other remainder is ignored.
                ended = !std::string_view(stream.next_in, stream.avail_in).starts_with("BZh");
                if (!ended) {
                    BZ2_bzDecompressEnd(&stream);
                    // Init leaves next_in, avail_in and the output fields alone, so the next
                    // stream reads on from here and its output joins directly.
                    Check(BZ2_bzDecompressInit(&stream, 0, 0));
                }
            } else if (stream.avail_in == 0 && stream.avail_out > 0) {
                // With room left and no input, another call could make no progress and the loop
                // would never end. Empty input ends up here too.
                throw Error("the BZip2 stream ends early");
            }
        }
        return space.size() - stream.avail_out;
    });
}

} // namespace vantor
