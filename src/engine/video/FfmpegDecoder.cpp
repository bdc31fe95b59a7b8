#include "base/Files.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/ScopeExit.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace vantor::engine {
namespace {

using ffmpeg::Check;

constexpr int kLargestSide = 4096;
constexpr int kSoundRate = 48'000;
/// A sound track is held whole, so a longer one is cut off.
constexpr double kLongestSound = 15 * 60;

/// Told of each packet or frame that cannot be decoded, with the seconds that it would have lasted if known.
using DamageHandler = std::function<void(int result, double seconds)>;

/// Whether a codec's failure is one of its input, which other players skip, rather than one of the machine.
bool IsDamage(int result) {
    return result < 0 && result != AVERROR(EAGAIN) && result != AVERROR_EOF && result != AVERROR(ENOMEM);
}

/// One stream of the file, with its codec.
class Track {
public:
    Track(AVFormatContext& file, int index, DamageHandler onDamage)
        : mFile(file), mStream(*file.streams[index]), mOnDamage(std::move(onDamage)) {
        const AVCodec* codec = avcodec_find_decoder(mStream.codecpar->codec_id);
        if (!codec)
            throw Error("the film's {} are coded as {}, which cannot be decoded", GetKind(),
                        avcodec_get_name(mStream.codecpar->codec_id));
        mCodec.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(mCodec.get(), mStream.codecpar), "the film's codec settings are damaged");
        mCodec->max_pixels = kLargestSide * kLargestSide;
        Check(avcodec_open2(mCodec.get(), codec, nullptr),
              fmt::format("the film's {} cannot be decoded with the settings that it gives", GetKind()));
    }

    /// What the track holds, for messages.
    std::string_view GetKind() const {
        return mStream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO ? "sound" : "pictures";
    }

    /// Whether the film has no packet of this track at all.
    bool IsEmpty() const { return avformat_index_get_entries_count(&mStream) == 0; }

    /// How long the file says the track lasts, if it says.
    std::optional<double> GetStatedSeconds() const {
        if (mStream.duration == AV_NOPTS_VALUE || mStream.duration <= 0)
            return std::nullopt;
        return ToSeconds(mStream.duration);
    }

    /// The next decoded frame, which lasts until the next call; null at the end. What cannot be decoded is skipped.
    const AVFrame* Read() {
        for (;;) {
            const int result = avcodec_receive_frame(mCodec.get(), mFrame.get());
            if (result == AVERROR_EOF)
                return nullptr;
            if (result >= 0)
                return mFrame.get();
            if (IsDamage(result))
                mOnDamage(result, 0);
            else if (result == AVERROR(EAGAIN))
                Feed();
            else
                Check(result, fmt::format("the film's {} cannot be decoded", GetKind()));
        }
    }

    /// Goes to the start, and has the file skip the other streams. A track without packets has no start to go to, and
    /// reads as ended.
    void Rewind() {
        for (unsigned i = 0; i < mFile.nb_streams; ++i)
            mFile.streams[i]->discard = mFile.streams[i] == &mStream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        if (IsEmpty())
            return;
        // A codec's lead-in lies before time 0.
        const AVIndexEntry* first = avformat_index_get_entry(&mStream, 0);
        Check(av_seek_frame(&mFile, mStream.index, first->timestamp, AVSEEK_FLAG_BACKWARD),
              fmt::format("the film's {} cannot be read from their start", GetKind()));
        avcodec_flush_buffers(mCodec.get());
    }

    double ToSeconds(std::int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(mStream.time_base); }

private:
    void Feed() {
        const int result = av_read_frame(&mFile, mPacket.get());
        const ScopeExit release([&] { av_packet_unref(mPacket.get()); });
        // A packet that is read only in part, or listed past the end of the file, is lost to a file that was cut
        // short, or to damaged tables in a whole one.
        if (result == AVERROR_EOF ? IsListedPastEnd() : mPacket->flags & AV_PKT_FLAG_CORRUPT)
            throw Error("{}", IsCutShort() ? "the film is cut short"
                                           : "the film is damaged: its tables list packets past the end of the file");
        // No packet at all brings out the frames that the codec still holds back.
        if (result == AVERROR_EOF)
            return void(Check(avcodec_send_packet(mCodec.get(), nullptr), "the film's last packets cannot be decoded"));
        if (Check(result, "the film cannot be read"); mPacket->stream_index != mStream.index)
            return;
        // The codec decodes as it is sent a packet, and so may refuse it.
        const int sent = avcodec_send_packet(mCodec.get(), mPacket.get());
        if (IsDamage(sent))
            mOnDamage(sent, ToSeconds(mPacket->duration));
        else if (sent < 0)
            Check(sent, fmt::format("the film's {} cannot be decoded", GetKind()));
    }

    /// Whether the index has the last packet end beyond the end of the file.
    bool IsListedPastEnd() const {
        const AVIndexEntry* last = avformat_index_get_entry(&mStream, avformat_index_get_entries_count(&mStream) - 1);
        const std::int64_t fileSize = avio_size(mFile.pb);
        return last && fileSize >= 0 && last->pos > fileSize - last->size;
    }

    /// Whether the file ends inside one of the boxes that make it up, as a copy that was cut off does; a whole one
    /// ends with its last box. It moves the reading position, and so comes only before a failure.
    bool IsCutShort() const {
        AVIOContext& file = *mFile.pb;
        const std::int64_t fileSize = avio_size(&file);
        constexpr std::int64_t kHeader = 8, kLongHeader = 16;
        for (std::int64_t at = 0; at < fileSize;) {
            if (fileSize - at < kHeader || avio_seek(&file, at, SEEK_SET) != at)
                return true;
            std::uint64_t size = avio_rb32(&file);
            avio_skip(&file, 4); // The type.
            if (size == 1)
                size = fileSize - at < kLongHeader ? std::numeric_limits<std::uint64_t>::max() : avio_rb64(&file);
            else if (size == 0) // The box goes on to the end of the file.
                return false;
            if (size < kHeader)
                return false;
            if (size > static_cast<std::uint64_t>(fileSize - at))
                return true;
            at += static_cast<std::int64_t>(size);
        }
        return false;
    }

    AVFormatContext& mFile;
    AVStream& mStream;
    DamageHandler mOnDamage;
    ffmpeg::Codec mCodec;
    ffmpeg::Packet mPacket{av_packet_alloc()};
    ffmpeg::Frame mFrame{av_frame_alloc()};
};

class FfmpegDecoder final : public VideoDecoder {
public:
    FfmpegDecoder(const std::string& address, const std::string& url, const std::atomic<bool>& cancelled,
                  double networkTimeout)
        : mAddress(address), mCancelled(cancelled) {
        // Other formats and protocols, playlists for one, could make a film open further files.
        AVDictionary* options = nullptr;
        const ScopeExit release([&] { av_dict_free(&options); });
        av_dict_set(&options, "protocol_whitelist", IsRemoteVideo(url) ? "http,https,tcp,tls" : "file", 0);
        av_dict_set(&options, "tls_verify", "1", 0);
        av_dict_set_int(&options, "rw_timeout", std::llround(networkTimeout * 1e6), 0);

        AVFormatContext* file = avformat_alloc_context();
        file->interrupt_callback = {[](void* self) -> int { return static_cast<FfmpegDecoder*>(self)->mCancelled; },
                                    this};
        // The interrupt callback has the library fail with "exit requested" when the film is no longer wanted.
        const int opened = avformat_open_input(&file, url.c_str(), av_find_input_format("mp4"), &options);
        if (opened < 0 && !mCancelled)
            Check(opened, IsRemoteVideo(url) ? "the film cannot be fetched, or is not an MP4 film"
                                             : "the file is not an MP4 film, or is damaged");
        Check(opened, "the film is no longer wanted");
        mFile.reset(file);
        const int pictures = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (pictures == AVERROR_STREAM_NOT_FOUND)
            throw Error("the film has no pictures{}", HasSound() ? ", only sound" : "");
        Check(pictures, "the film's pictures cannot be decoded");
        mPicture.emplace(*file, pictures, [this](int result, double) { Warn(result); });
    }

    std::optional<AudioSamples> ReadSound() override {
        const int index = av_find_best_stream(mFile.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0)
            return std::nullopt;
        // The sound is one block beside the pictures, so what is lost becomes silence of the same length. Sound
        // after the last picture is never heard, so no more silence is made than the pictures last: a damaged
        // packet may claim any length.
        AudioSamples samples{kSoundRate, 2};
        const double longest = std::min(GetStatedSeconds(), kLongestSound);
        Track track(*mFile, index, [&](int result, double seconds) {
            Warn(result);
            const double left = longest - samples.GetSeconds();
            if (!(seconds > 0) || !(left > 0))
                return;
            const auto frames = static_cast<std::int64_t>(std::llround(std::min(seconds, left) * samples.rate));
            samples.values.resize(samples.values.size() + static_cast<std::size_t>(frames) * samples.channels);
        });
        if (track.IsEmpty())
            return std::nullopt;
        track.Rewind();

        const ffmpeg::Owner<SwrContext, swr_free> converter(swr_alloc());
        // Null has the converter give up the last few samples that it holds back.
        const auto append = [&](const AVFrame* frame) {
            const ffmpeg::Frame converted(av_frame_alloc());
            converted->format = AV_SAMPLE_FMT_S16;
            converted->sample_rate = samples.rate;
            av_channel_layout_default(&converted->ch_layout, samples.channels);
            const int result = swr_convert_frame(converter.get(), converted.get(), frame);
            const auto* values = reinterpret_cast<const std::int16_t*>(converted->data[0]);
            if (result >= 0)
                samples.values.insert(samples.values.end(), values, values + converted->nb_samples * samples.channels);
            return result;
        };
        // A frame's channel layout, rate or sample format may differ from the one before, as where a broadcast
        // switches between mono and surround: the converter is set up again for it, after the samples of the last.
        const auto convert = [&](const AVFrame* frame) {
            int result = append(frame);
            if (result == AVERROR_INPUT_CHANGED) {
                Check(append(nullptr), "the film's sound cannot be converted");
                swr_close(converter.get());
                result = append(frame);
            }
            Check(result, "the film's sound cannot be converted");
        };
        // Each frame is measured before it is converted, since one at a low rate may become many times as long.
        const auto fits = [&](const AVFrame& frame) {
            if (frame.sample_rate <= 0 || frame.nb_samples < 0)
                return false;
            const std::int64_t frames = av_rescale_rnd(frame.nb_samples, kSoundRate, frame.sample_rate, AV_ROUND_UP);
            return static_cast<double>(samples.GetFrameCount() + frames) <= kLongestSound * kSoundRate;
        };
        for (const AVFrame* frame; !mCancelled && (frame = track.Read()) && fits(*frame);)
            convert(frame);
        if (swr_is_initialized(converter.get()))
            convert(nullptr);
        return samples;
    }

    bool ReadFrame(VideoFrame& frame) override {
        if (std::exchange(mAtEnd, false)) {
            mPicture->Rewind();
            mEndTime = 0;
        }
        const AVFrame* source = mPicture->Read();
        mAtEnd = !source;
        if (!source)
            return false;
        const bool isTimed = source->best_effort_timestamp != AV_NOPTS_VALUE;
        frame.time = isTimed ? mPicture->ToSeconds(source->best_effort_timestamp) : mEndTime;
        frame.endTime = mEndTime = frame.time + mPicture->ToSeconds(source->pkt_duration);
        Convert(*source, frame);
        return true;
    }

private:
    /// How long the pictures last, as the file says; else the film; else the longest sound that is kept.
    double GetStatedSeconds() const {
        if (const std::optional<double> pictures = mPicture->GetStatedSeconds())
            return *pictures;
        return mFile->duration > 0 ? static_cast<double>(mFile->duration) / AV_TIME_BASE : kLongestSound;
    }

    bool HasSound() const { return av_find_best_stream(mFile.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0; }

    /// Once for the film, so that a badly damaged one does not flood the log.
    void Warn(int result) {
        if (!std::exchange(mWarned, true))
            Log::Warning("The video \"{}\" is damaged; what cannot be decoded is skipped: {}", mAddress,
                         ffmpeg::ToText(result));
    }

    void Convert(const AVFrame& source, VideoFrame& frame) {
        frame.width = source.width;
        frame.height = source.height;
        if (std::max(frame.width, frame.height) > kLargestSide)
            throw Error("a film of {} by {} pixels is too large", frame.width, frame.height);
        mScaler.reset(sws_getCachedContext(mScaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(source.format), frame.width, frame.height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!mScaler)
            throw Error("the film's pixels cannot be converted");
        const int* weights = sws_getCoefficients(source.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        constexpr int kUnchanged = 1 << 16;
        sws_setColorspaceDetails(mScaler.get(), weights, source.color_range == AVCOL_RANGE_JPEG, weights, 1, 0,
                                 kUnchanged, kUnchanged);

        // The scaler writes whole blocks, past the end of a row, so it gets a padded frame of its own.
        if (mRgba->width != frame.width || mRgba->height != frame.height)
            av_frame_unref(mRgba.get());
        Check(sws_scale_frame(mScaler.get(), mRgba.get(), &source), "the film's pixels cannot be converted");
        const std::size_t rowSize = 4 * frame.width;
        frame.pixels.resize(rowSize * frame.height);
        for (int row = 0; row < frame.height; ++row)
            std::copy_n(mRgba->data[0] + (frame.height - 1 - row) * mRgba->linesize[0], rowSize,
                        &frame.pixels[row * rowSize]);
    }

    const std::string mAddress;
    const std::atomic<bool>& mCancelled;
    bool mWarned = false;
    ffmpeg::Owner<AVFormatContext, avformat_close_input> mFile;
    std::optional<Track> mPicture;
    ffmpeg::Owner<SwsContext, sws_freeContext> mScaler;
    ffmpeg::Frame mRgba{av_frame_alloc()};
    double mEndTime = 0;
    bool mAtEnd = true;
};

} // namespace

bool IsRemoteVideo(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::unique_ptr<VideoDecoder> OpenVideo(const std::string& address, const std::atomic<bool>& cancelled,
                                        double networkTimeout) {
    ffmpeg::Silence();
    if (IsRemoteVideo(address))
        return std::make_unique<FfmpegDecoder>(address, address, cancelled, networkTimeout);
    constexpr std::string_view kFileScheme = "file://";
    const std::string path = address.substr(address.starts_with(kFileScheme) ? kFileScheme.size() : 0);
    if (std::error_code ignored; !FileExists(path))
        throw Error("{}", std::filesystem::is_directory(path, ignored) ? "it is a folder, not a film" : "no such file");
    return std::make_unique<FfmpegDecoder>(address, "file:" + path, cancelled, networkTimeout);
}

} // namespace vantor::engine
