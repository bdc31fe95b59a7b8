#pragma once

#include "base/StringMap.h"
#include "core/Singleton.h"
#include "engine/voice/VoiceEngine.h"

namespace vantor {

/// Voice messages for the scripts: it names the files, drives the voice service, and turns the service's completions
/// into three callbacks, which run inside Update. Its files, in "record_file" of the writable folder, are never
/// deleted.
class VoiceManager : public Singleton<VoiceManager> {
public:
    using Code = engine::VoiceCode;
    using UploadFileCompleteDelegate = std::function<void(bool succeeded, int recordId, const std::string& shareId)>;
    using DownloadFileCompleteDelegate = std::function<void(bool succeeded, const std::string& shareId)>;
    using SpeechToTextCompleteDelegate =
        std::function<void(bool succeeded, const std::string& shareId, const std::string& text)>;

    VoiceManager();

    void Start();
    bool IsInit() const { return m_voiceengine != nullptr; }

    /// These three do nothing before Start.
    void Update();
    void Stop();
    /// An empty id or key stands for the one in the client configuration.
    void InitEngine(const std::string& appId, const std::string& appKey, int mode);

    /// Whether the service has ever granted the message key.
    bool IsEngineReady() const { return mIsReady; }
    /// Only remembered: speech to text always asks for Chinese.
    void SetLanguage(int language) { mLanguage = language; }

    void SetUploadRecordFileCompleteCallback(UploadFileCompleteDelegate callback) {
        mUploadFileCompleteCallback = std::move(callback);
    }
    void SetDownloadRecordFileCompleteCallback(DownloadFileCompleteDelegate callback) {
        mDownloadFileCompleteCallback = std::move(callback);
    }
    void SetSpeechToTextCompleteCallback(SpeechToTextCompleteDelegate callback) {
        mSpeechToTextCompleteCallback = std::move(callback);
    }

    // The rest throws Error before Start.

    void ApplyMessageKey();

    void StartRecord(int recordId);
    void StopRecord();
    void UploadFile(int recordId);
    void PlayLocalRecordFile(int recordId);
    float GetRecFileTime(int recordId);

    void DownloadFile(const std::string& shareId);
    /// These two also throw Error for a message that was never downloaded.
    void PlayRecordFile(const std::string& shareId);
    float GetDownloadFileTime(const std::string& shareId);
    void StopPlayRecordFile() { GetEngine().StopPlaying(); }
    void SpeechToText(const std::string& shareId);

    bool TestMic();
    int GetMicLevel(bool fadeOut) { return GetEngine().GetMicLevel(fadeOut); }
    void SetMicVolume(int volume) { GetEngine().SetMicVolume(volume); }
    int GetSpeakerLevel() { return GetEngine().GetSpeakerLevel(); }
    Code SetSpeakerVolume(int volume) { return GetEngine().SetSpeakerVolume(volume); }
    Code SetVoiceEffect(int mode) { return GetEngine().SetVoiceEffect(mode); }

    Code SetBGMPath(const std::string& path) { return GetEngine().SetMusicPath(path); }
    Code StartBGMPlay() { return GetEngine().StartMusic(); }
    Code StopBGMPlay() { return GetEngine().StopMusic(); }
    Code PauseBGMPlay() { return GetEngine().PauseMusic(); }
    Code ResumeBGMPlay() { return GetEngine().ResumeMusic(); }
    Code SetBGMVol(int volume) { return GetEngine().SetMusicVolume(volume); }
    engine::MusicState GetBGMPlayState() { return GetEngine().GetMusicState(); }
    Code EnableNativeBGMPlay(bool enable) { return GetEngine().SetMusicAudible(enable); }

private:
    /// Milliseconds.
    static constexpr int UploadFileTimeOutTime = 60'000;
    static constexpr int DownloadFileTimeOutTime = 60'000;
    static constexpr int ApplyMessageKeyTimeOutTime = 15'000;
    static constexpr int SpeechToTextTimeOutTime = 6'000;

    engine::VoiceEngine& GetEngine() const;
    std::string GetRecordingPath(int recordId) const;
    std::optional<int> FindRecordId(std::string_view path) const;
    std::string GetDownloadPath(const std::string& shareId) const;
    void Play(const std::string& path);
    void OnCompletion(const engine::VoiceCompletion& completion);

    const std::string mRecordPath;
    std::unique_ptr<engine::VoiceEngine> m_voiceengine;
    bool mIsReady = false;
    int mLanguage = 0;
    int mDownloadIndex = 0;
    /// The number of each message's last download.
    NameMap<int> mShareIdDic;

    UploadFileCompleteDelegate mUploadFileCompleteCallback;
    DownloadFileCompleteDelegate mDownloadFileCompleteCallback;
    SpeechToTextCompleteDelegate mSpeechToTextCompleteCallback;
};

} // namespace vantor
