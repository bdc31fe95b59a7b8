/*
 * Gives voice files their names, passes the scripts' requests to the voice service and sorts its
 * completions into callbacks. Start creates the service, and GetEngine guards the methods that
 * need it by throwing before then. Uploads, downloads and speech to text are only begun here;
 * Update polls for their results, and OnCompletion picks the callback by operation. Recordings are
 * named by the caller's number, downloads by a counter, and mShareIdDic leads from a share id to
 * the latter.
 */
#include "platform/VoiceManager.h"

#include "base/CallIfSet.h"
#include "base/Error.h"
#include "base/FolderBelow.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "engine/world/Application.h"

namespace vantor {
namespace {

constexpr int kChinese = 0;
constexpr std::string_view kRecordFolder = "record_file";
constexpr std::string_view kRecordingPrefix = "recording";
constexpr std::string_view kFileEnding = ".dat";

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (GameConfig::GetClientConfigBool("LogEnable"))
        Log::Info(format, std::forward<Args>(args)...);
}

std::string OrConfigured(const std::string& given, std::string_view key) {
    return given.empty() ? GameConfig::GetClientConfig(key) : given;
}

} // namespace

// The path ends in a slash, so file names are appended directly.
VoiceManager::VoiceManager() : mRecordPath(fmt::format("{}/{}/", engine::Application::GetSavePath(), kRecordFolder)) {}

void VoiceManager::Start() {
    if (IsInit())
        return Log::Warning("=================> VoiceEngine is Already Startup");
    try {
        // Made one step at a time: a link at its name must not have a folder made wherever it leads.
        const FolderBelow made(engine::Application::GetSavePath(), kRecordFolder, FolderBelow::Missing::Make);
    } catch (const Error& failure) {
        Log::Error("{}", failure.what()); // Each recording then fails, with FileError.
    }
    // If this gives null, IsInit stays false and Start can be tried again.
    m_voiceengine = engine::VoiceEngine::Create();
    if (!m_voiceengine)
        Trace("m_voiceengine is null");
}

void VoiceManager::Update() {
    if (IsInit())
        for (const engine::VoiceCompletion& completion : m_voiceengine->Poll())
            OnCompletion(completion);
}

// Playing and recording end, but the service stays: IsInit remains true, Update goes on delivering
// completions, and a later Start only warns.
void VoiceManager::Stop() {
    if (!IsInit())
        return;
    m_voiceengine->StopPlaying();
    m_voiceengine->StopRecording();
}

void VoiceManager::InitEngine(const std::string& appId, const std::string& appKey, int mode) {
    if (!IsInit())
        return;
    Trace("InitEngine app id: {}, mode: {}", appId, mode);
    m_voiceengine->SetAppInfo(OrConfigured(appId, "VoiceEngineAppId"), OrConfigured(appKey, "VoiceEngineAppKey"),
                              std::to_string(GameTool::GetTimeStamp()));
    m_voiceengine->Init();
    m_voiceengine->SetMode(mode);
    // IsEngineReady turns true only when Update handles the completion of this request.
    ApplyMessageKey();
}

void VoiceManager::ApplyMessageKey() {
    GetEngine().ApplyMessageKey(ApplyMessageKeyTimeOutTime);
}

void VoiceManager::StartRecord(int recordId) {
    const std::string path = GetRecordingPath(recordId);
    const Code code = GetEngine().StartRecording(path);
    Trace("start_record!!!{} ({})", path, GetName(code));
}

void VoiceManager::StopRecord() {
    const Code code = GetEngine().StopRecording();
    Trace("stop_record!!! ({})", GetName(code));
}

void VoiceManager::UploadFile(int recordId) {
    const std::string path = GetRecordingPath(recordId);
    const Code code = GetEngine().Upload(path, UploadFileTimeOutTime);
    Trace("Voice upload of {}: {}", path, GetName(code));
}

void VoiceManager::PlayLocalRecordFile(int recordId) {
    Play(GetRecordingPath(recordId));
}

float VoiceManager::GetRecFileTime(int recordId) {
    return GetEngine().GetFileSeconds(GetRecordingPath(recordId)).value_or(0);
}

void VoiceManager::DownloadFile(const std::string& shareId) {
    // Asked for first, so that a call before Start throws without using up a number.
    engine::VoiceEngine& service = GetEngine();
    // Each request takes a new number, even for a known id: after a, b and a again, a stands for
    // download3.dat, and its first file, download1.dat, is no longer looked up. The number is set
    // before the download ends, so GetDownloadPath also accepts an id whose download is still
    // running or has failed.
    mShareIdDic[shareId] = ++mDownloadIndex;
    const std::string path = GetDownloadPath(shareId);
    const Code code = service.Download(shareId, path, DownloadFileTimeOutTime);
    Trace("Voice download of {} to {}: {}", shareId, path, GetName(code));
}

void VoiceManager::PlayRecordFile(const std::string& shareId) {
    Play(GetDownloadPath(shareId));
}

float VoiceManager::GetDownloadFileTime(const std::string& shareId) {
    return GetEngine().GetFileSeconds(GetDownloadPath(shareId)).value_or(0);
}

void VoiceManager::SpeechToText(const std::string& shareId) {
    GetEngine().SpeechToText(shareId, kChinese, SpeechToTextTimeOutTime);
}

bool VoiceManager::TestMic() {
    const Code code = GetEngine().TestMic();
    Trace("test_mic:{}", static_cast<int>(code));
    return code == Code::Success;
}

engine::VoiceEngine& VoiceManager::GetEngine() const {
    if (!IsInit())
        throw Error("VoiceManager is not started");
    return *m_voiceengine;
}

std::string VoiceManager::GetRecordingPath(int recordId) const {
    return fmt::format("{}{}{}{}", mRecordPath, kRecordingPrefix, recordId, kFileEnding);
}

// Undoes GetRecordingPath, to tell which recording a completion's path belongs to: from
// recording12.dat in the record folder the middle, 12, is left. A download's path lacks the prefix
// and gives nothing. The prefix ends in letters and the ending starts with a dot, so the two
// cannot overlap, and the length of the middle never falls below zero.
std::optional<int> VoiceManager::FindRecordId(std::string_view path) const {
    const std::string prefix = mRecordPath + std::string(kRecordingPrefix);
    if (!path.starts_with(prefix) || !path.ends_with(kFileEnding))
        return std::nullopt;
    return ParseNumber<int>(path.substr(prefix.size(), path.size() - prefix.size() - kFileEnding.size()));
}

std::string VoiceManager::GetDownloadPath(const std::string& shareId) const {
    const int* number = FindValue(mShareIdDic, shareId);
    if (!number)
        throw Error("the voice message '{}' was never downloaded", shareId);
    return fmt::format("{}download{}{}", mRecordPath, *number, kFileEnding);
}

void VoiceManager::Play(const std::string& path) {
    const Code code = GetEngine().Play(path);
    Trace("Voice playback of {}: {}", path, GetName(code));
}

void VoiceManager::OnCompletion(const engine::VoiceCompletion& completion) {
    using Of = engine::VoiceCompletion::Of;
    const auto& [operation, code, path, fileId, text] = completion;
    Trace("Voice completion {} ({}), path '{}', id '{}'", static_cast<int>(code), GetName(code), path, fileId);
    switch (operation) {
    // Or-ed in, so a later refusal does not take back a grant.
    case Of::MessageKey: mIsReady |= code == Code::MessageKeyApplied; break;
    case Of::Upload:
        // The callback is given the caller's number, which the completion holds only inside its
        // path.
        if (const std::optional<int> recordId = FindRecordId(path))
            CallIfSet(mUploadFileCompleteCallback, code == Code::UploadDone, *recordId, fileId);
        else
            Log::Error("The uploaded voice file {} is not a recording", path);
        break;
    case Of::Download: CallIfSet(mDownloadFileCompleteCallback, code == Code::DownloadDone, fileId); break;
    case Of::SpeechToText:
        CallIfSet(mSpeechToTextCompleteCallback, code == Code::SpeechToTextDone, fileId, text);
        break;
    }
}

} // namespace vantor
