/*
 * Builds a short MP4 in memory with FFmpeg. Encode checks the settings, opens a muxer over a
 * growing memory buffer and passes it to WriteTracks, which sets up a Track for the pictures and,
 * if asked, one for the tone. The tracks must exist before the header is written, and the trailer
 * follows their last packets. Track::Write has Paint or Hum fill its frames and sends them through
 * the encoder to the muxer.
 */
#include "engine/video/TestFilm.h"

#include "base/Math.h"
#include "base/ScopeExit.h"
#include "engine/video/Ffmpeg.h"

#include <functional>
#include <optional>

namespace vantor::engine {
namespace {

using ffmpeg::Check;

constexpr int kToneRate = 8000;

/// One stream of the file being written, with its encoder.
class Track {
public:
    Track(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& setUp)
        : mFile(file), mStream(*avformat_new_stream(&file, nullptr)) {
        const AVCodec* codec = avcodec_find_encoder(id);
        mCodec.reset(avcodec_alloc_context3(codec));
        setUp(*mCodec);
        // MP4 keeps the encoder's setup data in its header, not in the packets, so this flag has
        // to be set before the encoder opens. The other keeps library version marks out of the
        // output.
        mCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        Check(avcodec_open2(mCodec.get(), codec, nullptr));
        Check(avcodec_parameters_from_context(mStream.codecpar, mCodec.get()));
        // Only a wish: writing the header may choose another time base, which is why Send
        // rescales.
        mStream.time_base = mCodec->time_base;
    }

    /// Encodes the whole stream, `ticks` long. `fill` gets each blank frame with its time set.
    void Write(int ticks, const std::function<void(AVFrame&)>& fill) {
        const bool isSound = mCodec->codec_type == AVMEDIA_TYPE_AUDIO;
        // A tick is one picture or one sound sample. AAC takes 1024 samples a frame, so 8000 ticks
        // become eight frames, at 0 to 7168, and the sound runs on to 8192.
        const int step = isSound ? mCodec->frame_size : 1;
        for (int tick = 0; tick < ticks; tick += step) {
            const ffmpeg::Frame frame(av_frame_alloc());
            frame->format = isSound ? int{mCodec->sample_fmt} : int{mCodec->pix_fmt};
            frame->width = mCodec->width;
            frame->height = mCodec->height;
            frame->nb_samples = mCodec->frame_size;
            frame->ch_layout = mCodec->ch_layout;
            frame->pts = tick;
            Check(av_frame_get_buffer(frame.get(), 0));
            fill(*frame);
            Send(frame.get(), step);
        }
        // A null frame makes the encoder give up the packets it still holds. It accepts no frames
        // after that, so Write works once per track.
        Send(nullptr, step);
    }

private:
    void Send(const AVFrame* frame, int duration) {
        Check(avcodec_send_frame(mCodec.get(), frame));
        const ffmpeg::Packet packet(av_packet_alloc());
        // One frame may yield no packet or several; the loop ends when the encoder wants more
        // input or has been drained.
        while (avcodec_receive_packet(mCodec.get(), packet.get()) == 0) {
            packet->stream_index = mStream.index;
            packet->duration = duration;
            av_packet_rescale_ts(packet.get(), mCodec->time_base, mStream.time_base);
            Check(av_interleaved_write_frame(&mFile, packet.get()));
        }
    }

    AVFormatContext& mFile;
    AVStream& mStream;
    ffmpeg::Codec mCodec;
};

void Paint(AVFrame& frame, float progress) {
    // Brightness and the two colour differences.
    const Vec3 red(81, 90, 240), blue(41, 240, 110), white(235, 128, 128), dark(40, 128, 128);
    for (int plane = 0; plane < 3; ++plane) {
        // The colour planes have half the width and height, 32 by 24 for a 64 by 48 picture, hence
        // the even sides that Encode demands.
        const int width = plane == 0 ? frame.width : frame.width / 2;
        const int height = plane == 0 ? frame.height : frame.height / 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Halfway, the upper half is (61, 165, 175), and the bar covers x below 32 of 64
                // in the first plane and below 16 of 32 in the others.
                const Vec3 color = y < height / 2 ? Lerp(red, blue, progress) : x < progress * width ? white : dark;
                // Rows may be padded, so they lie linesize apart, not width.
                frame.data[plane][y * frame.linesize[plane] + x] = static_cast<std::uint8_t>(color[plane]);
            }
    }
}

void Hum(AVFrame& frame) {
    // 440 whole waves fit into a second, so wrapping the sample number there leaves no click and
    // keeps the angle small.
    for (int i = 0; i < frame.nb_samples; ++i)
        reinterpret_cast<float*>(frame.data[0])[i] =
            0.2f * std::sin(2 * kPi * 440 * ((frame.pts + i) % kToneRate) / kToneRate);
}

void WriteTracks(const TestFilm& film, AVFormatContext& file) {
    Track pictures(file, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        codec.width = film.width;
        codec.height = film.height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, TestFilm::kFramesPerSecond};
    });
    std::optional<Track> sound;
    if (film.tone)
        sound.emplace(file, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = kToneRate;
            codec.bit_rate = 16'000;
            codec.time_base = {1, kToneRate};
            av_channel_layout_default(&codec.ch_layout, 1);
        });

    Check(avformat_write_header(&file, nullptr));
    // Two frames at least, or the division by frameCount - 1 would be by zero. Ten frames give
    // progress 0, 1/9 and so on up to 1.
    const int frameCount = std::max(RoundToInt(film.seconds * TestFilm::kFramesPerSecond), 2);
    pictures.Write(frameCount, [&](AVFrame& frame) { Paint(frame, static_cast<float>(frame.pts) / (frameCount - 1)); });
    if (sound)
        sound->Write(RoundToInt(film.seconds * kToneRate), Hum);
    Check(av_write_trailer(&file));
}

} // namespace

Bytes TestFilm::Encode() const {
    const auto isUsable = [](int side) { return side >= 16 && side <= 1024 && side % 2 == 0; };
    // Written as a negated range so that a NaN length is refused too.
    if (!isUsable(width) || !isUsable(height) || !(seconds > 0 && seconds <= 60))
        throw Error("a test film cannot be {} by {} pixels and {} seconds long", width, height, seconds);

    ffmpeg::Silence();
    AVFormatContext* opened = nullptr;
    Check(avformat_alloc_output_context2(&opened, nullptr, "mp4", nullptr));
    const ffmpeg::Owner<AVFormatContext, avformat_free_context> file(opened);
    file->flags |= AVFMT_FLAG_BITEXACT;
    Check(avio_open_dyn_buf(&file->pb));
    std::uint8_t* content = nullptr;
    // Freeing the format context does not free this buffer. Declared after the file, this runs
    // before the context goes, also when an exception is thrown.
    const ScopeExit release([&] {
        avio_close_dyn_buf(file->pb, &content);
        av_free(content);
    });

    WriteTracks(*this, *file);
    // The buffer is only lent here; the result copies it before the release above frees it.
    const int size = avio_get_dyn_buf(file->pb, &content);
    return {content, content + size};
}

} // namespace vantor::engine
