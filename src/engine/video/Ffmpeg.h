#pragma once

// For this folder's source files and their tests only: it brings in FFmpeg.

#include "base/Error.h"

#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace vantor::engine::ffmpeg {

/// What a negative result means. The library's own words are kept where they are true of a film; the codes that
/// its readers and decoders give for bad input are named for what they find. A decoder that fails without a code of
/// its own returns -1, which would read as "operation not permitted", or a number that names nothing, and one
/// complains of memory when the film states a count or size beyond what any can hold.
inline std::string ToText(int result) {
    switch (result) {
    case AVERROR(EPERM):
    case AVERROR_INVALIDDATA:
    case AVERROR_BUG:
    case AVERROR_BUG2:
    case AVERROR_UNKNOWN: return "invalid data";
    case AVERROR(ENOMEM): return "it states a count or size too large to hold";
    case AVERROR(ENOSYS):
    case AVERROR_PATCHWELCOME: return "it uses a feature that cannot be decoded";
    case AVERROR_EOF: return "its data runs past the end of the file";
    default: break;
    }
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(result, text, sizeof text) < 0)
        return "invalid data";
    return text;
}

/// Passes on a result that is not negative, and throws Error for one that is.
inline int Check(int result) {
    if (result >= 0)
        return result;
    throw Error("{}", ToText(result));
}

/// The same, with the library's words after ours, which say what failed.
inline int Check(int result, std::string_view failed) {
    if (result >= 0)
        return result;
    throw Error("{} ({})", failed, ToText(result));
}

/// Keeps FFmpeg from writing to standard error; its failures come back as results.
inline void Silence() {
    [[maybe_unused]] static const bool once = (av_log_set_level(AV_LOG_QUIET), true);
}

/// FFmpeg's release functions take either the object or the address of the pointer to it, which they then clear.
template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(Free), T*>)
            Free(object);
        else
            Free(&object);
    }
};

template <class T, auto Free>
using Owner = std::unique_ptr<T, Deleter<Free>>;

using Codec = Owner<AVCodecContext, avcodec_free_context>;
using Frame = Owner<AVFrame, av_frame_free>;
using Packet = Owner<AVPacket, av_packet_free>;

} // namespace vantor::engine::ffmpeg
