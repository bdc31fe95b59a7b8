#include "base/Error.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Texture2D.h"
#include "engine/video/TestFilm.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"
#include "support/CannedHttpServer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

extern "C" {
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

struct VideoTest : testing::Test, test::TestEngine {
    VideoTest() {
        Player.OnFinished = [this] { Heard += "finished "; };
        Player.OnError = [this](VideoError error) { Heard += std::string(ToText(error)) + " "; };
    }

    void Play(std::string_view film) {
        Player.SetUrl(App.Write("a film: 100%.mp4", film));
        Player.Play();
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
    Player.SetUrl(server.GetUrl("/stall"));
    Player.Play();
    Step(100);
    EXPECT_EQ(Player.GetTime(), 0);

    for (const char* path : {"/file", "/to-file"}) {
        Player.SetUrl(server.GetUrl(path));
        Player.Play();
        ASSERT_TRUE(StepUntil([&] { return !Player.IsPlaying(); }));
    }
    EXPECT_EQ(Heard, "finished LoadFailed ");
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
    for (const std::string& address : {App / "missing.mp4", App.GetPath(), std::string("pipe:0")}) {
        Player.SetUrl(address);
        Player.Play();
        Step();
        EXPECT_EQ(std::exchange(Heard, ""), "LoadFailed ") << address;
    }
}

} // namespace
} // namespace vantor::engine
