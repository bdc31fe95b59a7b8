#include "base/Error.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Texture2D.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/TestFilm.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"
#include "support/CannedHttpServer.h"
#include "support/Pace.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <map>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace vantor::engine {
namespace {

/// Where the packets of one kind lie in a film file, in the order of the file: their offsets and sizes.
std::vector<std::pair<std::int64_t, int>> FindPackets(const std::string& path, AVMediaType type) {
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, path.c_str(), nullptr, nullptr) != 0)
        throw Error("cannot open {}", path);
    AVPacket* packet = av_packet_alloc();
    std::vector<std::pair<std::int64_t, int>> found;
    while (av_read_frame(file, packet) == 0) {
        if (file->streams[packet->stream_index]->codecpar->codec_type == type)
            found.emplace_back(packet->pos, packet->size);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&file);
    return found;
}

/// Writes the film at `path` again, packet by packet, keeping the streams for which `keep` is true. `edit` sees each
/// kept packet with its kind and whether it is the last of its stream, and may change it, or drop it by returning
/// false.
std::string Rewrite(const std::string& path, const std::function<bool(AVMediaType)>& keep,
                    const std::function<bool(AVPacket&, AVMediaType, bool isLast)>& edit) {
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) != 0 ||
        avformat_find_stream_info(input, nullptr) < 0)
        throw Error("cannot open {}", path);
    AVFormatContext* output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr);
    std::vector<int> outputIndex(input->nb_streams, -1);
    std::vector<std::int64_t> lastDts(input->nb_streams, AV_NOPTS_VALUE);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (!keep(input->streams[i]->codecpar->codec_type))
            continue;
        AVStream* stream = avformat_new_stream(output, nullptr);
        avcodec_parameters_copy(stream->codecpar, input->streams[i]->codecpar);
        stream->time_base = input->streams[i]->time_base;
        outputIndex[i] = stream->index;
    }
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(input, packet) == 0) {
        lastDts[packet->stream_index] = packet->dts;
        av_packet_unref(packet);
    }
    avformat_seek_file(input, -1, INT64_MIN, 0, INT64_MAX, 0);
    avio_open_dyn_buf(&output->pb);
    if (avformat_write_header(output, nullptr) < 0)
        throw Error("cannot write the header");
    while (av_read_frame(input, packet) == 0) {
        const int from = packet->stream_index;
        const AVMediaType type = input->streams[from]->codecpar->codec_type;
        if (outputIndex[from] >= 0 && edit(*packet, type, packet->dts == lastDts[from])) {
            packet->stream_index = outputIndex[from];
            av_packet_rescale_ts(packet, input->streams[from]->time_base,
                                 output->streams[outputIndex[from]]->time_base);
            if (av_interleaved_write_frame(output, packet) < 0)
                throw Error("cannot write a packet");
        }
        av_packet_unref(packet);
    }
    av_write_trailer(output);
    std::uint8_t* content = nullptr;
    const int size = avio_close_dyn_buf(output->pb, &content);
    std::string film(reinterpret_cast<const char*>(content), size);
    av_free(content);
    av_packet_free(&packet);
    avformat_free_context(output);
    avformat_close_input(&input);
    return film;
}

/// The pictures of the film at `path` with a sound track of AC-3, whose frames each say their own channel layout:
/// `frames` of a tone at 48000 samples a second, frame i with `channelsOf(i)` channels.
std::string WithSoundOfChannels(const std::string& path, int frames, const std::function<int(int)>& channelsOf) {
    const std::string pictures = path + ".pictures.mp4";
    std::ofstream(pictures, std::ios::binary) << Rewrite(
        path, [](AVMediaType type) { return type == AVMEDIA_TYPE_VIDEO; },
        [](AVPacket&, AVMediaType, bool) { return true; });
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, pictures.c_str(), nullptr, nullptr) != 0 ||
        avformat_find_stream_info(input, nullptr) < 0)
        throw Error("cannot read the pictures back");
    AVFormatContext* output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr);
    AVStream* video = avformat_new_stream(output, nullptr);
    avcodec_parameters_copy(video->codecpar, input->streams[0]->codecpar);
    video->time_base = input->streams[0]->time_base;

    const AVCodec* ac3 = avcodec_find_encoder(AV_CODEC_ID_AC3);
    std::map<int, AVCodecContext*> encoders;
    const auto encoderOf = [&](int channels) {
        AVCodecContext*& encoder = encoders[channels];
        if (!encoder) {
            encoder = avcodec_alloc_context3(ac3);
            encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
            encoder->sample_rate = 48'000;
            encoder->bit_rate = 96'000;
            encoder->time_base = {1, 48'000};
            av_channel_layout_default(&encoder->ch_layout, channels);
            if (avcodec_open2(encoder, ac3, nullptr) < 0)
                throw Error("cannot open an AC-3 encoder");
        }
        return encoder;
    };
    AVStream* sound = avformat_new_stream(output, nullptr);
    avcodec_parameters_from_context(sound->codecpar, encoderOf(channelsOf(0)));
    sound->time_base = {1, 48'000};
    avio_open_dyn_buf(&output->pb);
    if (int r = avformat_write_header(output, nullptr); r < 0)
        throw Error("cannot write the header {}", r);

    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(input, packet) == 0) {
        packet->stream_index = video->index;
        av_packet_rescale_ts(packet, input->streams[0]->time_base, video->time_base);
        av_interleaved_write_frame(output, packet);
    }
    AVFrame* frame = av_frame_alloc();
    for (int i = 0; i < frames; ++i) {
        AVCodecContext* encoder = encoderOf(channelsOf(i));
        av_frame_unref(frame);
        frame->format = encoder->sample_fmt;
        frame->nb_samples = encoder->frame_size;
        av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
        frame->pts = static_cast<std::int64_t>(i) * encoder->frame_size;
        av_frame_get_buffer(frame, 0);
        for (int channel = 0; channel < frame->ch_layout.nb_channels; ++channel)
            for (int at = 0; at < frame->nb_samples; ++at)
                reinterpret_cast<float*>(frame->data[channel])[at] =
                    0.2f * std::sin(2 * 3.14159f * 440 * (frame->pts + at) / 48'000);
        avcodec_send_frame(encoder, frame);
        while (avcodec_receive_packet(encoder, packet) == 0) {
            packet->stream_index = sound->index;
            packet->pts = packet->dts = frame->pts;
            packet->duration = encoder->frame_size;
            av_interleaved_write_frame(output, packet);
        }
    }
    av_write_trailer(output);
    std::uint8_t* content = nullptr;
    const int size = avio_close_dyn_buf(output->pb, &content);
    std::string film(reinterpret_cast<const char*>(content), size);
    av_free(content);
    av_frame_free(&frame);
    av_packet_free(&packet);
    for (auto& [channels, encoder] : encoders)
        avcodec_free_context(&encoder);
    avformat_free_context(output);
    avformat_close_input(&input);
    return film;
}

/// The film with `bytes` written over it, `offset` bytes after the type of the `nth` box of that type.
std::string Overwrite(std::string film, std::string_view type, int nth, std::size_t offset, std::string_view bytes) {
    std::size_t at = film.find(type);
    for (int i = 0; i < nth && at != std::string::npos; ++i)
        at = film.find(type, at + 1);
    if (at == std::string::npos || at + offset + bytes.size() > film.size())
        throw Error("the film has no box {} #{} to overwrite", type, nth);
    film.replace(at + offset, bytes.size(), bytes);
    return film;
}

/// The film with its tables moved in front of its packets, as a film meant to be shown while it is fetched has them.
std::string MoveTablesToFront(const std::string& film) {
    const auto readSize = [](std::string_view bytes, std::size_t at) {
        std::size_t size = 0;
        for (int byte = 0; byte < 4; ++byte)
            size = size << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
        return size;
    };
    std::string front, tables, packets;
    for (std::size_t at = 0; at < film.size(); at += readSize(film, at)) {
        const std::string box = film.substr(at, readSize(film, at));
        (box.substr(4, 4) == "moov" ? tables : box.substr(4, 4) == "mdat" ? packets : front) += box;
    }
    // Every chunk of packets now lies further on by the length of the tables.
    for (std::size_t table = tables.find("stco"); table != std::string::npos; table = tables.find("stco", table + 1))
        for (std::size_t entry = 0, count = readSize(tables, table + 8); entry < count; ++entry) {
            const std::size_t at = table + 12 + 4 * entry;
            const std::size_t moved = readSize(tables, at) + tables.size();
            for (int byte = 0; byte < 4; ++byte)
                tables[at + byte] = static_cast<char>(moved >> (24 - 8 * byte));
        }
    return front + tables + packets;
}

struct VideoTest : testing::Test, test::TestEngine {
    VideoTest() {
        Player.OnFinished = [this] { Heard += "finished "; };
        Player.OnError = [this](VideoError error) { Heard += std::string(ToText(error)) + " "; };
    }

    void Play(std::string_view film) {
        Player.SetUrl(App.Write("a film: 100%.mp4", film));
        Player.Play();
    }

    /// How many frames of sound the film decodes to.
    std::size_t CountSoundFrames(std::string_view film) const {
        const std::atomic<bool> cancelled = false;
        const std::optional<AudioSamples> sound = OpenVideo(App.Write("sound.mp4", film), cancelled)->ReadSound();
        return sound ? sound->GetFrameCount() : 0;
    }

    /// How far the film on show has come, from 0 to 1, by the colour of its top.
    float GetProgress() const {
        const Color top = Player.GetTexture()->GetPixel(8, 44);
        return top.b / (top.r + top.b);
    }

    static float GetLoudness() {
        std::vector<float> frames(20'000);
        Mixer::Get().Mix(frames);
        return *std::max_element(frames.begin(), frames.end());
    }

    const std::string Film{AsText(TestFilm{.width = 50, .tone = true}.Encode())};
    VideoPlayer& Player = SceneObject::Create("player").AddComponent<VideoPlayer>();
    std::string Heard;
};

TEST_F(VideoTest, PlaysPictureAndSoundToTheEndAndCallsBackOnce) {
    const std::size_t objects = ObjectTable::Get().GetCount();
    Play(Film);
    Step();
    ASSERT_TRUE(Player.GetTexture());
    EXPECT_EQ(Player.GetTexture()->GetWidth(), 50);
    EXPECT_NEAR(GetProgress(), 0, 0.04f);
    EXPECT_NEAR(GetLoudness(), 0.17f, 0.07f);

    Step(25);
    EXPECT_NEAR(GetProgress(), 5 / 9.0f, 0.04f);
    Player.Pause();
    Step(100);
    EXPECT_EQ(GetLoudness(), 0);
    Player.Play();
    Step(25);
    EXPECT_EQ(Heard, "");
    Step(50);
    EXPECT_EQ(Heard, "finished ");
    EXPECT_FALSE(Player.IsPlaying());
    EXPECT_NEAR(GetProgress(), 1, 0.04f);

    Player.Stop();
    EXPECT_EQ(ObjectTable::Get().GetCount(), objects);
}

TEST_F(VideoTest, TheSoundTrackKeepsItsLastSamples) {
    // The tone is written in whole frames of 1024 samples at 8000 a second, and comes out at 48000.
    const std::atomic<bool> cancelled = false;
    const std::unique_ptr<VideoDecoder> film = OpenVideo(App.Write("tone.mp4", Film), cancelled);
    EXPECT_EQ(film->ReadSound()->GetFrameCount(), 8 * 1024 * 6u);
}

TEST_F(VideoTest, LoopsWithoutCallingBackAndMayBeDestroyedByItsCallback) {
    Player.Loop = true;
    Play(Film);
    Step(1 + 116);
    EXPECT_NEAR(GetProgress(), 3 / 9.0f, 0.04f);
    EXPECT_EQ(Heard, "");

    const Ref<VideoPlayer> player = Player;
    Player.Loop = false;
    Player.OnFinished = [&] { DestroyNow(Player.GetSceneObject()); };
    Step(40);
    EXPECT_FALSE(player);
}

TEST_F(VideoTest, AFilmFromTheNetworkNeverHoldsUpAFrame) {
    test::CannedHttpServer server;
    server.SetFile(Film);
    // The loopback server answers late on a busy machine, but always answers.
    Player.NetworkTimeout = test::Patience(60);
    Player.SetUrl(server.GetUrl("/stall"));
    Player.Play();
    // Frames go on while the decoder waits for the rest of the answer, however long that takes to be asked for.
    ASSERT_TRUE(StepUntil([&] { return server.WasAsked("/stall"); }));
    Step(100);
    EXPECT_EQ(Player.GetTime(), 0);

    for (const char* path : {"/file", "/to-file"}) {
        Player.SetUrl(server.GetUrl(path));
        Player.Play();
        ASSERT_TRUE(StepUntil([&] { return !Player.IsPlaying(); }));
    }
    EXPECT_EQ(Heard, "finished LoadFailed ");
}

TEST_F(VideoTest, TheSoundFollowsAChangeOfItsChannelLayout) {
    // AC-3 frames of 1536 samples; the layout changes for one frame, and for the rest of the film.
    const std::string pictures = App.Write("pictures.mp4", Film);
    const std::pair<const char*, std::function<int(int)>> tracks[] = {
        {"stereo for one frame", [](int frame) { return frame == 10 ? 2 : 1; }},
        {"mono from the middle on", [](int frame) { return frame < 15 ? 2 : 1; }},
    };
    for (const auto& [name, channelsOf] : tracks) {
        const std::string film = WithSoundOfChannels(pictures, 31, channelsOf);
        const std::size_t frames = CountSoundFrames(film);
        // The converter may keep back or add a few samples at a change; far fewer than a frame.
        EXPECT_NEAR(static_cast<double>(frames), 31 * 1536, 256) << name;
        Play(film);
        Step(60);
        EXPECT_EQ(std::exchange(Heard, ""), "finished ") << name;
    }
}

TEST_F(VideoTest, ADamagedPacketIsSkippedWithOneWarningAndTheFilmPlaysToItsEnd) {
    const std::string whole = App.Write("whole.mp4", Film);
    for (const AVMediaType type : {AVMEDIA_TYPE_VIDEO, AVMEDIA_TYPE_AUDIO}) {
        const auto packets = FindPackets(whole, type);
        ASSERT_GT(packets.size(), 4u);
        const auto [position, size] = packets[packets.size() / 2];
        std::string damaged = Film;
        std::fill_n(&damaged[position], size, '\x55');
        Logged.Clear();
        Play(damaged);
        Step(120);
        ASSERT_EQ(std::exchange(Heard, ""), "finished ") << type;
        EXPECT_NEAR(GetProgress(), 1, 0.04f) << type;
        EXPECT_EQ(Logged.Count("damaged", Severity::Warning), 1) << type;
        // Lost sound becomes silence, so that the rest keeps to the pictures.
        const std::atomic<bool> cancelled = false;
        EXPECT_EQ(OpenVideo(App.Write("damaged.mp4", damaged), cancelled)->ReadSound()->GetFrameCount(), 8 * 1024 * 6u)
            << type;
    }
}

TEST_F(VideoTest, ADamagedFilmReportsOneErrorAndNeverFinishes) {
    std::string blanked = Film;
    const std::size_t media = Film.find("mdat") + 4;
    std::fill_n(&blanked[media], Film.find("moov") - 4 - media, '\x55');
    const std::pair<std::string, std::string> cases[] = {
        {"", "LoadFailed "},
        {"#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n", "LoadFailed "},
        {Film.substr(0, Film.size() / 2), "LoadFailed "},
        {blanked, "DecodeFailed "},
    };
    for (const auto& [film, expected] : cases) {
        Play(film);
        Step(60);
        EXPECT_EQ(std::exchange(Heard, ""), expected);
        EXPECT_FALSE(Player.IsPlaying());
    }
    // FFmpeg's other protocols, each naming a film that plays.
    const std::string film = App.Write("real.mp4", Film);
    for (const std::string& address : {App / "missing.mp4", App.GetPath(), std::string("pipe:0"), "file:" + film,
                                       "concat:" + film + "|" + film, "subfile:,start,0,end,0,:" + film}) {
        Player.SetUrl(address);
        Player.Play();
        Step();
        EXPECT_EQ(std::exchange(Heard, ""), "LoadFailed ") << address;
    }
}

TEST_F(VideoTest, ADamagedFilmIsRefusedInWordsThatSayWhatIsWrong) {
    const std::string streamable = MoveTablesToFront(Film);
    // The first tables of each kind are the pictures'. After its type, a table of sizes has its version and flags,
    // one size for all or 0, a count and the sizes; a table of durations has a count and pairs of counts and
    // durations.
    const std::tuple<const char*, std::string, std::string_view> films[] = {
        {"one size for all that is far too large", Overwrite(Film, "stsz", 0, 8, "\x01"),
         "the film is damaged: its tables list packets past the end of the file"},
        {"one packet far larger than the file", Overwrite(Film, "stsz", 0, 20, "\x29\x4E\x73"),
         "the film cannot be read (it states a count or size too large to hold)"},
        {"more durations than any film has", Overwrite(Film, "stts", 0, 4, std::string(8, '\x55')),
         "the file is not an MP4 film, or is damaged (it states a count or size too large to hold)"},
        {"durations that run backwards", Overwrite(Film, "stts", 0, 35, "\x74\x99\xBE\xE3"),
         "the film's pictures cannot be read from their start (invalid data)"},
        {"a streamable film cut in the middle", streamable.substr(0, streamable.size() * 2 / 3),
         "the film is cut short"},
    };
    for (const auto& [name, film, reason] : films) {
        Logged.Clear();
        Play(film);
        Step(60);
        EXPECT_NE(std::exchange(Heard, ""), "finished ") << name;
        EXPECT_TRUE(Logged.Has(fmt::format("The video \"{}\" cannot be played: {}", App / "a film: 100%.mp4", reason)))
            << name;
        EXPECT_FALSE(Logged.Has("Error number") || Logged.Has("not permitted") || Logged.Has("allocate memory"))
            << name;
    }
    // The whole streamable film plays.
    Play(streamable);
    Step(60);
    EXPECT_EQ(Heard, "finished ");
}

TEST(VideoCodes, NameWhatTheDecodersFindRatherThanTheirNumbers) {
    // What readers and decoders return for bad input: a code of their own, -1, or a number that names nothing.
    const std::pair<int, std::string_view> codes[] = {
        {AVERROR_INVALIDDATA, "invalid data"},
        {-1, "invalid data"},
        {-50531338, "invalid data"},
        {AVERROR(ENOMEM), "it states a count or size too large to hold"},
        {AVERROR_PATCHWELCOME, "it uses a feature that cannot be decoded"},
        {AVERROR(ECONNREFUSED), "Connection refused"},
    };
    for (const auto& [code, words] : codes)
        EXPECT_EQ(ffmpeg::ToText(code), words) << code;
}

TEST_F(VideoTest, ADamagedSoundPacketNeverMakesMoreSilenceThanThePicturesLast) {
    // Two seconds of pictures; the sound is written at 8000 samples a second, in frames of 1024.
    const std::string film = App.Write("long.mp4", AsText(TestFilm{.seconds = 2, .tone = true}.Encode()));
    constexpr std::int64_t kClaims[] = {10'000 * 8000, std::numeric_limits<std::int32_t>::max()};
    for (const std::int64_t claim : kClaims) {
        const std::string damaged = Rewrite(
            film, [](AVMediaType) { return true; },
            [&](AVPacket& packet, AVMediaType type, bool isLast) {
                if (type == AVMEDIA_TYPE_AUDIO && isLast) {
                    av_packet_make_writable(&packet);
                    std::fill_n(packet.data, packet.size, 0x55);
                    packet.duration = claim;
                }
                return true;
            });
        const std::size_t frames = CountSoundFrames(damaged);
        // The converter's last few samples may go a little past the pictures.
        EXPECT_LE(frames, 2 * 48'000u + 480) << claim;
        EXPECT_GE(frames, 15 * 1024 * 6u) << claim;
    }
}

TEST_F(VideoTest, AFilmWhoseSoundTrackIsEmptyPlaysItsPictures) {
    // The muxer leaves out a track without packets, so the tables of the sound track, which follows the pictures', are
    // emptied afterwards: what some recorders write when they caught no sound.
    std::string silent = Film;
    std::size_t at = silent.find("soun");
    ASSERT_NE(at, std::string::npos);
    for (const std::string_view table : {"stts", "stsc", "stsz", "stco"}) {
        at = silent.find(table, at);
        ASSERT_NE(at, std::string::npos) << table;
        // After the version and flags, a count of entries; the table of sizes first gives one size for all.
        std::fill_n(&silent[at + 8], table == "stsz" ? 8 : 4, '\0');
    }
    EXPECT_EQ(CountSoundFrames(silent), 0u);
    Play(silent);
    Step(60);
    EXPECT_EQ(Heard, "finished ");
    EXPECT_NEAR(GetProgress(), 1, 0.04f);
}

TEST_F(VideoTest, ARefusedFilmIsNamedWithWhatIsWrongWithIt) {
    const std::string soundOnly = Rewrite(
        App.Write("toned.mp4", Film), [](AVMediaType type) { return type == AVMEDIA_TYPE_AUDIO; },
        [](AVPacket&, AVMediaType, bool) { return true; });
    const std::pair<std::string, std::string_view> films[] = {
        {soundOnly, "the film has no pictures, only sound"},
        {"", "the file is not an MP4 film, or is damaged"},
        {"#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n", "the file is not an MP4 film, or is damaged"},
        {Film.substr(0, Film.size() / 2), "the file is not an MP4 film, or is damaged"},
    };
    for (const auto& [film, reason] : films) {
        Logged.Clear();
        Play(film);
        Step(60);
        EXPECT_EQ(std::exchange(Heard, ""), "LoadFailed ") << reason;
        EXPECT_TRUE(Logged.Has(fmt::format("The video \"{}\" cannot be played: {}", App / "a film: 100%.mp4", reason)))
            << reason;
    }
    const std::pair<std::string, std::string_view> addresses[] = {{App / "missing.mp4", "no such file"},
                                                                  {App.GetPath(), "it is a folder, not a film"}};
    for (const auto& [address, reason] : addresses) {
        Player.SetUrl(address);
        Player.Play();
        Step();
        EXPECT_TRUE(Logged.Has(fmt::format("The video \"{}\" cannot be played: {}", address, reason))) << reason;
    }
}

} // namespace
} // namespace vantor::engine
