/*
 * Checks playback by the levels that come out of the mixer, and the WAVE decoder by its results,
 * refusals and memory use. The fixture holds a one-second clip and a source in a test engine; Hear
 * moves the game clock and then pulls the same span from the shared mixer. Two tests open a system
 * output, whose SDL driver variable must be set before the mixer starts. The WavTest cases use no
 * fixture and hand bytes straight to the decoder.
 */
#include "base/Error.h"
#include "engine/assets/Decoders.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/world/SceneObject.h"
#include "support/TestEngine.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

namespace vantor::engine {
namespace {

struct AudioTest : testing::Test, test::TestEngine {
    AudioTest() { Source.SetClip(&Clip); }

    /// Lets time pass for the game and the mixer alike, and returns the last levels heard, in hundredths.
    glm::ivec2 Hear(float seconds) {
        // Game time goes first, so what the step starts or stops is settled before the same span
        // is mixed. Left and right samples alternate, hence two floats a frame, and the span must
        // hold at least one frame.
        Step(1, seconds);
        std::vector<float> frames(2 * RoundToInt(seconds * AudioOutput::kRate));
        Mixer::Get().Mix(frames);
        return {RoundToInt(frames.end()[-2] * 100), RoundToInt(frames.back() * 100)};
    }

    AudioClip& Clip = *Cast<AudioClip>(&FindDecoder(".wav")(ToBytes(test::MakeWav(1)))());
    AudioSource& Source = SceneObject::Create("source").AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlaysAfterItsDelayAndRepeatsUntilTheLoopIsLifted) {
    EXPECT_EQ(Clip.GetLength(), 1);
    Source.SetLoop(true);
    Source.PlayDelayed(0.5f);
    // 0.4 s lies within the delay; 0.2 s more is 0.1 s into the clip, whose plain level is 0.5.
    // After two further seconds of a one-second loop the position is back at 0.1.
    EXPECT_EQ(Hear(0.4f), glm::ivec2(0));
    EXPECT_EQ(Hear(0.2f), glm::ivec2(50));
    Source.SetVolume(0.5f);
    EXPECT_EQ(Hear(2), glm::ivec2(25));
    EXPECT_NEAR(Source.GetTime(), 0.1f, 1e-4f);

    Source.SetLoop(false);
    // From 0.1 the clip reaches 0.9 and still sounds, then passes its end at 1 and stops. Turning
    // the loop on again afterwards does not revive it.
    EXPECT_EQ(Hear(0.8f), glm::ivec2(25));
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_EQ(Hear(0.2f), glm::ivec2(0));
    EXPECT_FALSE(Source.IsPlaying());
    Source.SetLoop(true);
    EXPECT_EQ(Hear(0.2f), glm::ivec2(0));
}

TEST_F(AudioTest, FallsSilentWithItsObjectOrItsSamples) {
    Source.PlayOnEnable = true;
    Source.Play();
    Source.GetSceneObject().SetActive(false);
    EXPECT_EQ(Hear(0.1f).x, 0);
    Source.GetSceneObject().SetActive(true);
    EXPECT_EQ(Hear(0.1f).x, 50);

    Clip.UnloadSamples();
    EXPECT_EQ(Hear(0.1f).x, 0);
    Source.Play();
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromTheListener) {
    Source.SetSpatial(true);
    Source.FullVolumeDistance = 10;
    Source.SilentDistance = 30;
    Source.GetTransform().SetPosition({20, 0, 0});
    Source.Play();
    EXPECT_EQ(Hear(0.1f), glm::ivec2(0));

    Transform& ears = SceneObject::Create("ears").AddComponent<AudioListener>().GetTransform();
    // At distance 20, halfway between 10 and 30, the gain is half, so the right ear gets 25 and
    // the left, turned away, 5. From 5 units straight ahead both ears hear the full 50.
    EXPECT_EQ(Hear(0.1f), glm::ivec2(5, 25));
    ears.SetPosition({20, 0, -5});
    EXPECT_EQ(Hear(0.1f), glm::ivec2(50));
}

TEST_F(AudioTest, TheSystemsOutputPullsTheMix) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::atomic<bool> heard = false;
    Mixer::Get().Start([&](AudioOutput::Feed feed) {
        return OpenSystemAudio([&heard, feed](std::span<float> frames) {
            feed(frames);
            // Once set, the flag stays set, so a loud block between two polls is not missed. It is
            // atomic because the output may call this from a thread of its own.
            heard = heard || frames[0] > 0.4f;
        });
    });
    Source.SetLoop(true);
    Source.Play();
    EXPECT_TRUE(StepUntil([&] { return heard.load(); }));
    // The callback refers to the local flag, so the output has to stop before the test returns.
    Mixer::Get().Stop();
}

TEST_F(AudioTest, WithoutADeviceSoundsStillRunTheirCourse) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Mixer::Get().Start(OpenSystemAudio);
    Source.Play();
    Source.Play();
    EXPECT_EQ(Logged.Count("Playing without sound"), 1);
    EXPECT_TRUE(Source.IsPlaying());
    Step(51);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST(WavTest, ADamagedHeaderIsRefusedOrStillPlayable) {
    EXPECT_THROW(AudioSamples::DecodeWav({}), Error);
    EXPECT_THROW(AudioSamples::DecodeWav(AsBytes("not a sound at all")), Error);
    // A plain WAVE header is 44 bytes long, and each of them is replaced in turn by three values.
    // An Error is an accepted outcome; a file that still decodes must mix and report a finite
    // position.
    for (std::size_t at = 0; at < 44; ++at)
        for (const char value : {'\0', '\3', '\xFF'}) {
            std::string file = test::MakeWav(0.01f);
            file[at] = value;
            try {
                Sound sound;
                sound.Play(std::make_shared<AudioSamples>(AudioSamples::DecodeWav(AsBytes(file))));
                std::vector<float> frames(2048);
                Mixer::Get().Mix(frames);
                EXPECT_TRUE(std::isfinite(sound.GetTime()));
            } catch (const Error&) {
            }
        }
}

/// A WAVE file of 16 frames of silence, its samples of the kind that the format tag and the bits name. The extensible
/// form puts the tag in a GUID of its own, after the usual fields.
std::string MakeWavOfKind(int tag, int channels, int bits, bool extensible = false) {
    const auto number = [](std::size_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> 8 * i);
        return bytes;
    };
    const auto chunk = [&](std::string_view name, const std::string& body) {
        return std::string(name) + number(body.size(), 4) + body;
    };
    constexpr int kRate = 8000, kFrames = 16, kExtensible = 0xFFFE;
    const int frameSize = channels * bits / 8;
    std::string format = number(extensible ? kExtensible : tag, 2) + number(channels, 2) + number(kRate, 4) +
                         number(kRate * frameSize, 4) + number(frameSize, 2) + number(bits, 2);
    // 22 counts the bytes after itself: 2 + 4 + 2 + 14. The tag fills the first two GUID bytes,
    // and the explicit length of 14 keeps the zero bytes that would otherwise end the string at
    // once.
    if (extensible)
        format += number(22, 2) + number(bits, 2) + number(0, 4) + number(tag, 2) +
                  std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", std::string(kFrames * frameSize, '\0')));
}

TEST(WavTest, WhatCannotBePlayedIsRefusedForWhatItIs) {
    constexpr int kPcm = 1, kFloat = 3;
    const std::pair<std::string, std::string_view> refused[] = {
        {MakeWavOfKind(kFloat, 1, 64), "the sound's samples are 64-bit floating-point numbers"},
        {MakeWavOfKind(kFloat, 2, 64, true), "the sound's samples are 64-bit floating-point numbers"},
        {MakeWavOfKind(kPcm, 20, 16), "the sound has 20 channels, and at most 8 are supported"},
        {MakeWavOfKind(kPcm, 20, 16, true), "the sound has 20 channels, and at most 8 are supported"},
        {"not a sound at all", "not a WAVE file"},
    };
    for (const auto& [file, complaint] : refused)
        try {
            AudioSamples::DecodeWav(AsBytes(file));
            ADD_FAILURE() << complaint;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(complaint)) << error.what();
        }
    // What SDL reads is still read, the largest channel count and 32-bit floats included.
    EXPECT_EQ(AudioSamples::DecodeWav(AsBytes(MakeWavOfKind(kFloat, 8, 32, true))).GetFrameCount(), 16u);
    EXPECT_EQ(AudioSamples::DecodeWav(AsBytes(MakeWavOfKind(kFloat, 1, 32))).GetFrameCount(), 16u);
}

TEST(WavTest, EightBitSamplesWidenExactlyOnEveryProcessor) {
    using namespace std::literals;
    // Eight-bit samples are unsigned around 0x80, so each becomes (byte - 0x80) * 256: 0x40 gives
    // -16384 and 0xFF gives 32512.
    const std::vector<std::int16_t> widened{-32768, -16384, -256, 0, 16384, 32512};
    EXPECT_EQ(AudioSamples::DecodeWav(AsBytes(test::MakeWavOf("\x00\x40\x7F\x80\xC0\xFF"sv))).values, widened);
}

TEST(WavTest, ALengthThatIsOnlyClaimedTakesNoMemory) {
    const auto readPeakKilobytes = [] {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word && word != "VmPeak:";) {
        }
        return *std::istream_iterator<std::int64_t>(status);
    };
    // Bytes 40 to 43 hold the data chunk's length, now a claim of nearly 4 GiB over 80 real
    // samples. Peak memory is compared, so a buffer already freed would still show; the limit is 1
    // GiB in kilobytes.
    const std::string file = test::MakeWav(0.01f).replace(40, 4, "\xFF\xFF\xFF\xFF");
    const std::int64_t before = readPeakKilobytes();
    EXPECT_EQ(AudioSamples::DecodeWav(AsBytes(file)).values.size(), 80u);
    EXPECT_LT(readPeakKilobytes() - before, 1 << 20);
}

TEST(WavTest, ThreadsThatDecodedADamagedSoundLeaveNoMemoryBehind) {
    using namespace std::literals;
    const auto decodeOnAThread = [] {
        std::thread([] {
            EXPECT_THROW(AudioSamples::DecodeWav(AsBytes("RIFF\x10\0\0\0WAVEjunkjunkjunk"sv)), Error);
        }).join();
    };
    decodeOnAThread(); // What SDL shares between threads is set up once.
    // Signed, so that a drop in use gives a negative difference instead of wrapping.
    const auto inUse = [] { return static_cast<std::int64_t>(mallinfo2().uordblks); };
    const std::int64_t before = inUse();
    // At 200 bytes a thread, 50 threads would leave 10000, twice the 5000 allowed below.
    constexpr int kThreads = 50;
    for (int i = 0; i < kThreads; ++i)
        decodeOnAThread();
    // What SDL keeps for a thread that it saw fail takes some 200 bytes.
    EXPECT_LT(inUse() - before, kThreads * 100);
}

} // namespace
} // namespace vantor::engine
