#pragma once

#include "engine/audio/Sound.h"
#include "engine/voice/Recording.h"
#include "engine/voice/VoiceEngine.h"

namespace vantor::engine {

/// A voice service without a server. Messages are WAVE files, and a folder holds the uploaded ones, so clients that
/// share it can talk to each other. It has no accounts, so any app info serves, and no recogniser, so speech to text
/// always fails. Volumes are kept within 0..200. The effects are 0 none, 1 deep and 2 high.
class LocalVoiceEngine : public VoiceEngine {
public:
    /// Without an opener, or a device, it records silence.
    LocalVoiceEngine(std::string serviceFolder, Microphone::Opener openMicrophone)
        : mServiceFolder(std::move(serviceFolder)), mOpenMicrophone(std::move(openMicrophone)) {}

    VoiceCode SetAppInfo(const std::string& appId, const std::string& appKey, const std::string& openId) override;
    VoiceCode Init() override;
    VoiceCode SetMode(int /*mode*/) override { return Check(Stage::Initialised); }
    VoiceCode ApplyMessageKey(int timeout) override;
    std::vector<VoiceCompletion> Poll() override;

    VoiceCode StartRecording(const std::string& path) override;
    VoiceCode StopRecording() override;
    VoiceCode Upload(const std::string& path, int timeout) override;
    VoiceCode Download(const std::string& fileId, const std::string& path, int timeout) override;
    VoiceCode SpeechToText(const std::string& fileId, int language, int timeout) override;
    VoiceCode Play(const std::string& path) override;
    VoiceCode StopPlaying() override;
    std::optional<float> GetFileSeconds(const std::string& path) override;

    VoiceCode TestMic() override;
    VoiceCode SetMicVolume(int volume) override { return SetGain(mMicGain, volume); }
    VoiceCode SetSpeakerVolume(int volume) override { return SetGain(mSpeakerGain, volume); }
    VoiceCode SetVoiceEffect(int mode) override;
    int GetMicLevel(bool fadeOut) override;
    int GetSpeakerLevel() override;

    VoiceCode SetMusicPath(const std::string& path) override;
    VoiceCode StartMusic() override;
    VoiceCode StopMusic() override;
    VoiceCode PauseMusic() override;
    VoiceCode ResumeMusic() override;
    VoiceCode SetMusicVolume(int volume) override { return SetGain(mMusicGain, volume); }
    VoiceCode SetMusicAudible(bool audible) override;
    MusicState GetMusicState() override;

private:
    enum class Stage { New, HasAppInfo, Initialised, HasMessageKey };

    /// Success if the set-up has come that far, and else the code of its next step.
    VoiceCode Check(Stage needed) const;
    /// Runs `operation` if it has, and returns its code.
    template <class Operation>
    VoiceCode From(Stage needed, Operation&& operation);

    VoiceCode SetGain(float& gain, int volume);
    void ApplyGains();
    std::unique_ptr<Microphone> OpenMicrophone() const { return mOpenMicrophone ? mOpenMicrophone() : nullptr; }

    std::string mServiceFolder;
    Microphone::Opener mOpenMicrophone;
    Stage mStage = Stage::New;
    std::vector<VoiceCompletion> mCompletions;

    std::optional<Recording> mRecording;
    float mMicGain = 1;
    float mRecordingSpeed = 1;

    Sound mMessage;
    std::shared_ptr<const AudioSamples> mMessageSamples;
    float mSpeakerGain = 1;

    Sound mMusic;
    std::shared_ptr<const AudioSamples> mMusicSamples;
    std::optional<double> mMusicPausedAt;
    float mMusicGain = 1;
    bool mMusicAudible = true;
};

} // namespace vantor::engine
