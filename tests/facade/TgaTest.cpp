#include "base/Error.h"
#include "engine/render/Texture2D.h"
#include "facade/EncodeToTGAExtension.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace vantor {
namespace {

using EncodeToTGAExtension::Compression;
using EncodeToTGAExtension::EncodeToTGA;

/// By FFmpeg's reader, which knows nothing of our writer.
Picture DecodeTga(const Bytes& file) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_TARGA);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    av_new_packet(packet, static_cast<int>(file.size()));
    std::copy(file.begin(), file.end(), packet->data);

    Picture picture;
    if (avcodec_open2(decoder, codec, nullptr) == 0 && avcodec_send_packet(decoder, packet) == 0 &&
        avcodec_receive_frame(decoder, frame) == 0) {
        picture = {frame->width, frame->height};
        const int size = frame->format == AV_PIX_FMT_BGRA ? 4 : 3;
        for (int y = frame->height - 1; y >= 0; --y)
            for (int x = 0; x < frame->width; ++x) {
                const std::uint8_t* pixel = frame->data[0] + y * frame->linesize[0] + x * size;
                picture.pixels.push_back({pixel[2], pixel[1], pixel[0], size == 4 ? pixel[3] : std::uint8_t{255}});
            }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    return picture;
}

TEST(TgaTest, AnotherDecoderReadsEveryFormBack) {
    Picture picture{300, 3};
    for (int i = 0; i < 900; ++i) { // A long run, a long stretch without one, and pairs.
        const auto shade = static_cast<std::uint8_t>(i < 400 ? 9 : i < 700 ? i : i / 2);
        picture.pixels.push_back({shade, 1, 2, static_cast<std::uint8_t>(shade ^ 0x55)});
    }
    auto& texture = engine::Create<engine::Texture2D>(picture);
    for (const int bytesPerPixel : {4, 3}) {
        for (Color32& pixel : picture.pixels)
            pixel.a = bytesPerPixel == 3 ? 255 : pixel.a;
        for (const Compression compression : {Compression::None, Compression::RLE}) {
            const Picture read = DecodeTga(EncodeToTGA(texture, bytesPerPixel, compression));
            EXPECT_EQ(read.width, 300);
            EXPECT_TRUE(read.pixels == picture.pixels) << bytesPerPixel << " " << static_cast<int>(compression);
        }
    }
    EXPECT_THROW(EncodeToTGA(texture, 2, Compression::None), Error);
}

TEST(TgaTest, ALiteralPacketEndsWithTheFirstOfTwoEqualPixels) {
    auto& texture = engine::Create<engine::Texture2D>(Picture{3, 1, {{1, 2, 3}, {4, 5, 6}, {4, 5, 6}}});
    const Bytes file = EncodeToTGA(texture, 3, Compression::RLE);
    EXPECT_EQ(Bytes(file.begin() + 18, file.end() - 26), (Bytes{1, 3, 2, 1, 6, 5, 4, 0, 6, 5, 4}));
    EXPECT_EQ(AsText(file).substr(file.size() - 18), std::string_view("TRUEVISION-XFILE.\0", 18));
}

} // namespace
} // namespace vantor
