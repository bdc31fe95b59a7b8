/*
 * Passes a message between two voice engines: one records from a fake microphone and uploads, the
 * other downloads and plays it into the mixer, where a sample is read back. Both are given the
 * same service folder, so the file id from the speaker's Poll leads the listener to the upload.
 * Music and unreadable sounds are tried on the listener alone, and a last test opens SDL's dummy
 * microphone.
 */
#include "engine/voice/LocalVoiceEngine.h"

#include "engine/audio/Mixer.h"
#include "support/TestEngine.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

namespace vantor::engine {
namespace {

/// Gives a tenth of a second at `Level` with every read.
struct SteadyMicrophone : Microphone {
    explicit SteadyMicrophone(const std::int16_t& level) : Level(level) {}
    std::vector<std::int16_t> Read() override { return std::vector<std::int16_t>(kRate / 10, Level); }

    // Held by reference, so changing the fixture's Level changes what the next Read gives. The
    // referenced value must outlive the microphone.
    const std::int16_t& Level;
};

struct LocalVoiceEngineTest : testing::Test, test::TestEngine {
    // Walks the required order: Init is refused until the app info is set, the message key is
    // refused until Init, and Poll then reports the key as applied.
    static void Prepare(VoiceEngine& voice) {
        EXPECT_EQ(voice.Init(), VoiceCode::NeedAppInfo);
        voice.SetAppInfo("id", "key", "1");
        EXPECT_EQ(voice.ApplyMessageKey(0), VoiceCode::NeedInit);
        voice.Init();
        voice.ApplyMessageKey(0);
        EXPECT_EQ(voice.Poll().at(0).code, VoiceCode::MessageKeyApplied);
    }

    static float Heard() {
        float frame[2];
        Mixer::Get().Mix(frame);
        return frame[0];
    }

    std::int16_t Level = -4096;
    // Declared after Level, which its microphone refers to: members are destroyed in reverse
    // order.
    LocalVoiceEngine Speaker{Save / "service", [this] { return std::make_unique<SteadyMicrophone>(Level); }};
    LocalVoiceEngine Listener{Save / "service", nullptr};
};

TEST_F(LocalVoiceEngineTest, WhatOnePlayerSaysComesOutOfAnothersSpeaker) {
    Prepare(Speaker);
    Prepare(Listener);
    Speaker.SetMicVolume(200);
    Speaker.StartRecording(Save / "said.dat");
    EXPECT_EQ(Speaker.StartRecording(Save / "other.dat"), VoiceCode::WrongState);
    Speaker.Poll();
    // Volume 200 doubles -4096 to -8192, and the level is the magnitude. With the silent tenth
    // that follows, the average is (8192 + 0) / 2 = 4096.
    EXPECT_EQ(Speaker.GetMicLevel(false), 8192);
    Level = 0;
    Speaker.Poll();
    EXPECT_EQ(Speaker.GetMicLevel(false), 0);
    EXPECT_EQ(Speaker.GetMicLevel(true), 4096);
    ASSERT_EQ(Speaker.StopRecording(), VoiceCode::Success);

    Speaker.Upload(Save / "said.dat", 0);
    Listener.Download(Speaker.Poll().at(0).fileId, Save / "heard.dat", 0);
    ASSERT_EQ(Listener.Poll().at(0).code, VoiceCode::DownloadDone);
    EXPECT_EQ(Listener.GetFileSeconds(Save / "heard.dat"), 0.3f);
    Listener.SetSpeakerVolume(50);
    Listener.Play(Save / "heard.dat");
    // The recorded -8192 is -0.25 of full scale, and speaker volume 50 halves it. The speaker
    // level still reads 8192, so it leaves that volume out.
    EXPECT_EQ(Heard(), -0.125f);
    EXPECT_EQ(Listener.GetSpeakerLevel(), 8192);
    EXPECT_EQ(Listener.Play(Save.Write("junk.dat", "junk")), VoiceCode::FileError);
    // The refused file also ends the message that was playing.
    EXPECT_EQ(Heard(), 0);
}

TEST_F(LocalVoiceEngineTest, MusicPausesWhereItIsAndEnds) {
    Prepare(Listener);
    EXPECT_EQ(Listener.StartMusic(), VoiceCode::WrongState);
    ASSERT_EQ(Listener.SetMusicPath(Save.Write("music.wav", test::MakeWav(1))), VoiceCode::Success);
    Listener.StartMusic();
    EXPECT_EQ(Heard(), 0.5f);
    Listener.SetMusicAudible(false);
    EXPECT_EQ(Heard(), 0);

    // Muted music keeps running, paused music does not: 0.6 + 0.3 = 0.9 s is still playing, the 5
    // s of pause count for nothing, and another 0.2 s passes the end.
    Step(1, 0.6f);
    Listener.PauseMusic();
    Step(1, 5);
    EXPECT_EQ(Listener.GetMusicState(), MusicState::Paused);
    Listener.ResumeMusic();
    Step(1, 0.3f);
    EXPECT_EQ(Listener.GetMusicState(), MusicState::Playing);
    Step(1, 0.2f);
    EXPECT_EQ(Listener.GetMusicState(), MusicState::Stopped);
}

// A voice message or a piece of music that cannot be played is refused with a code, and the log says which file and
// why, since the code alone names neither.
TEST_F(LocalVoiceEngineTest, ASoundThatCannotBeReadIsRefusedAndNamed) {
    Prepare(Listener);
    const std::string notASound = Save.Write("note.wav", "not a sound");
    const std::string missing = Save / "missing.wav";
    EXPECT_EQ(Listener.Play(notASound), VoiceCode::FileError);
    EXPECT_EQ(Listener.SetMusicPath(missing), VoiceCode::FileError);
    EXPECT_FALSE(Listener.GetFileSeconds(notASound));
    // Twice, because Play and GetFileSeconds each log the refusal.
    EXPECT_EQ(Logged.Count("The sound " + notASound + " cannot be played: not a WAVE file"), 2);
    EXPECT_EQ(Logged.Count("The sound " + missing + " cannot be played: no such file"), 1);
}

TEST_F(LocalVoiceEngineTest, TheSystemsMicrophoneDeliversSamples) {
    // Set before the microphone is opened, since SDL picks its driver when audio starts; the dummy
    // one needs no hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Microphone> microphone = OpenSystemMicrophone();
    ASSERT_TRUE(microphone);
    EXPECT_TRUE(StepUntil([&] { return !microphone->Read().empty(); }));
}

} // namespace
} // namespace vantor::engine
