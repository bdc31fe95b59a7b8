#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor::engine {

/// What an operation answers, at once or in its completion. Scripts see the numbers.
enum class VoiceCode {
    Success = 0,
    InvalidArgument = 1,
    /// Stopping what has not started, and the like.
    WrongState = 2,
    FileError = 3,
    NoMicrophone = 4,
    NeedMessageKey = 5,
    UnknownMessage = 6,
    NoRecogniser = 7,

    NeedAppInfo = 4098,
    NeedInit = 4105,

    MessageKeyApplied = 12289,
    UploadDone = 12293,
    DownloadDone = 12295,
    SpeechToTextDone = 16385,
    SpeechToTextTimedOut = 16386,
};

std::string_view GetName(VoiceCode code);

/// The end of an operation that takes time.
struct VoiceCompletion {
    enum class Of { MessageKey, Upload, Download, SpeechToText };

    Of operation = Of::MessageKey;
    VoiceCode code = VoiceCode::Success;
    std::string path;
    /// The service's name for the message.
    std::string fileId;
    std::string text;
};

enum class MusicState { Stopped, Playing, Paused };

/// A voice-chat service in message mode: messages are recorded into files, uploaded, downloaded and played. Until it
/// has its app info and is initialised, operations answer NeedAppInfo or NeedInit. One that takes time and answers
/// Success ends in exactly one completion. Time-outs are milliseconds, volumes percent. Main thread only.
class VoiceEngine {
public:
    using Factory = std::function<std::unique_ptr<VoiceEngine>()>;

    /// The engine sets a factory for the local service; a phone's build puts that of its own service in its place.
    static void SetFactory(Factory factory);
    /// Throws Error if there is no factory.
    static std::unique_ptr<VoiceEngine> Create();

    virtual ~VoiceEngine() = default;

    virtual VoiceCode SetAppInfo(const std::string& appId, const std::string& appKey, const std::string& openId) = 0;
    virtual VoiceCode Init() = 0;
    virtual VoiceCode SetMode(int mode) = 0;
    virtual VoiceCode ApplyMessageKey(int timeout) = 0;

    /// Once a frame: the completions since the last call, oldest first.
    virtual std::vector<VoiceCompletion> Poll() = 0;

    virtual VoiceCode StartRecording(const std::string& path) = 0;
    virtual VoiceCode StopRecording() = 0;
    virtual VoiceCode Upload(const std::string& path, int timeout) = 0;
    virtual VoiceCode Download(const std::string& fileId, const std::string& path, int timeout) = 0;
    virtual VoiceCode SpeechToText(const std::string& fileId, int language, int timeout) = 0;
    virtual VoiceCode Play(const std::string& path) = 0;
    virtual VoiceCode StopPlaying() = 0;
    virtual std::optional<float> GetFileSeconds(const std::string& path) = 0;

    virtual VoiceCode TestMic() = 0;
    virtual VoiceCode SetMicVolume(int volume) = 0;
    virtual VoiceCode SetSpeakerVolume(int volume) = 0;
    virtual VoiceCode SetVoiceEffect(int mode) = 0;
    /// Levels run from 0 to 32767. One that fades out falls gradually, which suits a meter.
    virtual int GetMicLevel(bool fadeOut) = 0;
    virtual int GetSpeakerLevel() = 0;

    virtual VoiceCode SetMusicPath(const std::string& path) = 0;
    virtual VoiceCode StartMusic() = 0;
    virtual VoiceCode StopMusic() = 0;
    virtual VoiceCode PauseMusic() = 0;
    virtual VoiceCode ResumeMusic() = 0;
    virtual VoiceCode SetMusicVolume(int volume) = 0;
    /// Whether the background music is heard on this device.
    virtual VoiceCode SetMusicAudible(bool audible) = 0;
    virtual MusicState GetMusicState() = 0;
};

} // namespace vantor::engine
