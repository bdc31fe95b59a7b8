/*
 * Stands in for a voice message service using local files. From lets an operation run only once
 * the setup calls have gone far enough: app info, Init, then the message key. Uploads, downloads
 * and the like do their work at once, but queue their outcome in mCompletions until Poll collects
 * it. One sound plays messages and another plays music, and ApplyGains sets the volume of both.
 */
#include "engine/voice/LocalVoiceEngine.h"

#include "base/Encoding.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/world/Application.h"

#include <algorithm>
#include <random>
#include <utility>

namespace vantor::engine {
namespace {

using Of = VoiceCompletion::Of;

constexpr int kLoudestVolume = 200;
// Indexed by the mode given to SetVoiceEffect.
constexpr float kEffectSpeeds[] = {1, 0.8f, 1.25f};
constexpr double kLevelWindowSeconds = 0.05;

/// Null unless the file is a sound. A script learns only a code, so the log says which file and why.
std::shared_ptr<const AudioSamples> Load(const std::string& path) {
    const std::optional<Bytes> content = ReadFile(path);
    if (!content) {
        Log::Warning("The sound {} cannot be played: no such file, or it cannot be read", path);
        return nullptr;
    }
    try {
        return std::make_shared<const AudioSamples>(AudioSamples::DecodeWav(*content));
    } catch (const Error& failure) {
        Log::Warning("The sound {} cannot be played: {}", path, failure.what());
        return nullptr;
    }
}

std::string NewFileId() {
    std::random_device entropy;
    Bytes id(16);
    // The generator cannot be copied, hence the reference. Each draw is cut to one byte, and 16
    // bytes make 32 hex digits; IsFileId takes lower-case ones only.
    std::generate(id.begin(), id.end(), std::ref(entropy));
    return ToHex(id);
}

/// Ids come from other players, and name a file of the service's folder.
bool IsFileId(std::string_view id) {
    // Without dots or slashes an id such as "../a" cannot lead out of the folder, and an empty one
    // would name the folder itself.
    return !id.empty() && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Serves both directions, Upload into the service's folder and Download out of it. Failures are
// logged and come back as false.
bool Copy(const std::string& from, const std::string& to) {
    const std::optional<Bytes> content = ReadFile(from);
    if (!content) {
        Log::Warning("The voice message {} cannot be sent: no such file, or it cannot be read", from);
        return false;
    }
    try {
        WriteFileWithin(Application::GetSavePath(), to, *content);
        return true;
    } catch (const Error& failure) {
        Log::Warning("The voice message {} cannot be written to {}: {}", from, to, failure.what());
        return false;
    }
}

} // namespace

VoiceCode LocalVoiceEngine::Check(Stage needed) const {
    // Indexed by the stage reached, so the order must match that of Stage. With only the app info
    // set, an upload gets NeedInit. The last stage needs no entry, since it satisfies every check.
    constexpr VoiceCode kNextSteps[] = {VoiceCode::NeedAppInfo, VoiceCode::NeedInit, VoiceCode::NeedMessageKey};
    return mStage >= needed ? VoiceCode::Success : kNextSteps[static_cast<int>(mStage)];
}

// Runs the operation only if the stage has been reached, and otherwise returns the step that is
// due. An operation without a result counts as a success; any other supplies its own code.
template <class Operation>
VoiceCode LocalVoiceEngine::From(Stage needed, Operation&& operation) {
    const VoiceCode code = Check(needed);
    if (code != VoiceCode::Success)
        return code;
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        return code;
    } else {
        return operation();
    }
}

VoiceCode LocalVoiceEngine::SetAppInfo(const std::string&, const std::string&, const std::string&) {
    // The maximum keeps a repeated call from undoing later steps.
    mStage = std::max(mStage, Stage::HasAppInfo);
    return VoiceCode::Success;
}

VoiceCode LocalVoiceEngine::Init() {
    return From(Stage::HasAppInfo, [&] { mStage = std::max(mStage, Stage::Initialised); });
}

// Success here means only that the request was accepted; MessageKeyApplied follows with the next
// Poll.
VoiceCode LocalVoiceEngine::ApplyMessageKey(int /*timeout*/) {
    return From(Stage::Initialised, [&] {
        mStage = Stage::HasMessageKey;
        mCompletions.push_back({Of::MessageKey, VoiceCode::MessageKeyApplied});
    });
}

std::vector<VoiceCompletion> LocalVoiceEngine::Poll() {
    // How often Poll is called sets how often a running recording listens, each time with the
    // microphone gain of that moment.
    if (mRecording)
        mRecording->Listen(mMicGain);
    // Leaves the queue empty, so each completion is delivered once.
    return std::exchange(mCompletions, {});
}

VoiceCode LocalVoiceEngine::StartRecording(const std::string& path) {
    return From(Stage::Initialised, [&] {
        if (mRecording)
            return VoiceCode::WrongState;
        mRecording.emplace(path, OpenMicrophone());
        return VoiceCode::Success;
    });
}

VoiceCode LocalVoiceEngine::StopRecording() {
    return From(Stage::Initialised, [&] {
        // Taken out first, so the recording is over even if saving fails, and a new one can start.
        std::optional<Recording> recording = std::exchange(mRecording, std::nullopt);
        if (!recording)
            return VoiceCode::WrongState;
        try {
            // The last Poll may be a while ago, so the recording listens once more before it is
            // saved.
            recording->Listen(mMicGain);
            recording->Save(mRecordingSpeed);
            return VoiceCode::Success;
        } catch (const Error& failure) {
            Log::Warning("The recording cannot be saved: {}", failure.what());
            return VoiceCode::FileError;
        }
    });
}

// A copy that fails still returns Success: the FileError comes in the completion, which then has
// no id.
VoiceCode LocalVoiceEngine::Upload(const std::string& path, int /*timeout*/) {
    return From(Stage::HasMessageKey, [&] {
        const std::string id = NewFileId();
        if (Copy(path, mServiceFolder + "/" + id))
            mCompletions.push_back({Of::Upload, VoiceCode::UploadDone, path, id});
        else
            mCompletions.push_back({Of::Upload, VoiceCode::FileError, path});
    });
}

VoiceCode LocalVoiceEngine::Download(const std::string& fileId, const std::string& path, int /*timeout*/) {
    return From(Stage::HasMessageKey, [&] {
        VoiceCode code = VoiceCode::UnknownMessage;
        // The id is checked before the disk is touched. A malformed or unknown id gives
        // UnknownMessage, while a stored message that cannot be copied gives FileError.
        if (const std::string stored = mServiceFolder + "/" + fileId; IsFileId(fileId) && FileExists(stored))
            code = Copy(stored, path) ? VoiceCode::DownloadDone : VoiceCode::FileError;
        mCompletions.push_back({Of::Download, code, path, fileId});
    });
}

VoiceCode LocalVoiceEngine::SpeechToText(const std::string& fileId, int /*language*/, int /*timeout*/) {
    return From(Stage::HasMessageKey, [&] {
        mCompletions.push_back({Of::SpeechToText, VoiceCode::NoRecogniser, {}, fileId});
    });
}

VoiceCode LocalVoiceEngine::Play(const std::string& path) {
    return From(Stage::Initialised, [&] {
        mMessageSamples = Load(path);
        mMessage.Play(mMessageSamples);
        return mMessageSamples ? VoiceCode::Success : VoiceCode::FileError;
    });
}

VoiceCode LocalVoiceEngine::StopPlaying() {
    return From(Stage::Initialised, [&] { mMessage.Stop(); });
}

// Needs no setup stage. It decodes the whole file just to learn its length.
std::optional<float> LocalVoiceEngine::GetFileSeconds(const std::string& path) {
    const std::shared_ptr<const AudioSamples> samples = Load(path);
    return samples ? std::optional<float>(samples->GetSeconds()) : std::nullopt;
}

VoiceCode LocalVoiceEngine::TestMic() {
    return From(Stage::Initialised, [&] { return OpenMicrophone() ? VoiceCode::Success : VoiceCode::NoMicrophone; });
}

// Volume is a percentage: 150 becomes 1.5, 250 is held to 2 and -5 to 0. The caller chooses which
// gain is written, and ApplyGains passes it on to the sounds.
VoiceCode LocalVoiceEngine::SetGain(float& gain, int volume) {
    return From(Stage::Initialised, [&] {
        gain = static_cast<float>(std::clamp(volume, 0, kLoudestVolume)) / 100;
        ApplyGains();
    });
}

void LocalVoiceEngine::ApplyGains() {
    mMessage.SetGains(Vec2(mSpeakerGain));
    // The speaker gain scales the music too: 0.5 under a speaker gain of 1.5 plays at 0.75. Muting
    // leaves mMusicGain alone, so the old volume returns afterwards.
    mMusic.SetGains(Vec2(mMusicAudible ? mMusicGain * mSpeakerGain : 0));
}

VoiceCode LocalVoiceEngine::SetVoiceEffect(int mode) {
    return From(Stage::Initialised, [&] {
        if (mode < 0 || mode >= std::ssize(kEffectSpeeds))
            return VoiceCode::InvalidArgument;
        // Read only when a recording is saved, so a change made while recording affects all of it.
        mRecordingSpeed = kEffectSpeeds[mode];
        return VoiceCode::Success;
    });
}

int LocalVoiceEngine::GetMicLevel(bool fadeOut) {
    if (!mRecording)
        return 0;
    return fadeOut ? mRecording->GetFadingLevel() : mRecording->GetLevel();
}

// Measures the peak of the 0.05 seconds that follow the playing position.
int LocalVoiceEngine::GetSpeakerLevel() {
    if (!mMessage.IsPlaying())
        return 0;
    const std::span values = mMessageSamples->values;
    const auto indexAt = [&](double seconds) {
        // Rounding to a whole sample before multiplying by the channels keeps the index on the
        // first channel. In stereo at 8000 a second, time 1 gives values 16000 to 16800. Near the
        // end the limit shortens the window, down to nothing.
        return std::min(static_cast<std::size_t>(seconds * mMessageSamples->rate) * mMessageSamples->channels,
                        values.size());
    };
    const double time = mMessage.GetTime();
    return PeakOf(values.first(indexAt(time + kLevelWindowSeconds)).subspan(indexAt(time)));
}

VoiceCode LocalVoiceEngine::SetMusicPath(const std::string& path) {
    return From(Stage::Initialised, [&] {
        // Also forgets a paused position, which would otherwise be applied to the new file by
        // ResumeMusic.
        StopMusic();
        mMusicSamples = Load(path);
        return mMusicSamples ? VoiceCode::Success : VoiceCode::FileError;
    });
}

VoiceCode LocalVoiceEngine::StartMusic() {
    return From(Stage::Initialised, [&] {
        // Starting always begins anew, so a remembered pause no longer counts.
        mMusicPausedAt.reset();
        mMusic.Play(mMusicSamples);
        return mMusicSamples ? VoiceCode::Success : VoiceCode::WrongState;
    });
}

VoiceCode LocalVoiceEngine::StopMusic() {
    return From(Stage::Initialised, [&] {
        mMusicPausedAt.reset();
        mMusic.Stop();
    });
}

VoiceCode LocalVoiceEngine::PauseMusic() {
    return From(Stage::Initialised, [&] {
        if (!mMusic.IsPlaying())
            return VoiceCode::WrongState;
        // A pause is a stop with the position noted beforehand. A second pause finds nothing
        // playing and leaves that position as it was.
        mMusicPausedAt = mMusic.GetTime();
        mMusic.Stop();
        return VoiceCode::Success;
    });
}

VoiceCode LocalVoiceEngine::ResumeMusic() {
    return From(Stage::Initialised, [&] {
        if (!mMusicPausedAt)
            return VoiceCode::WrongState;
        // Paused at 12.5, the music is started with -12.5, which skips the part already heard.
        // Clearing the position makes a second resume a WrongState.
        mMusic.Play(mMusicSamples, -*std::exchange(mMusicPausedAt, std::nullopt));
        return VoiceCode::Success;
    });
}

VoiceCode LocalVoiceEngine::SetMusicAudible(bool audible) {
    return From(Stage::Initialised, [&] {
        mMusicAudible = audible;
        ApplyGains();
    });
}

MusicState LocalVoiceEngine::GetMusicState() {
    // Asked first, because paused music is really stopped and would be reported so.
    if (mMusicPausedAt)
        return MusicState::Paused;
    return mMusic.IsPlaying() ? MusicState::Playing : MusicState::Stopped;
}

} // namespace vantor::engine
