#include "engine/voice/VoiceEngine.h"

#include "base/Error.h"
#include "base/Permanent.h"

namespace vantor::engine {
namespace {

VoiceEngine::Factory& GetFactory() {
    static VoiceEngine::Factory& factory = MakePermanent<VoiceEngine::Factory>();
    return factory;
}

} // namespace

std::string_view GetName(VoiceCode code) {
    static constexpr std::pair<VoiceCode, std::string_view> kNames[] = {
        {VoiceCode::Success, "Success"},
        {VoiceCode::InvalidArgument, "InvalidArgument"},
        {VoiceCode::WrongState, "WrongState"},
        {VoiceCode::FileError, "FileError"},
        {VoiceCode::NoMicrophone, "NoMicrophone"},
        {VoiceCode::NeedMessageKey, "NeedMessageKey"},
        {VoiceCode::UnknownMessage, "UnknownMessage"},
        {VoiceCode::NoRecogniser, "NoRecogniser"},
        {VoiceCode::NeedAppInfo, "NeedAppInfo"},
        {VoiceCode::NeedInit, "NeedInit"},
        {VoiceCode::MessageKeyApplied, "MessageKeyApplied"},
        {VoiceCode::UploadDone, "UploadDone"},
        {VoiceCode::DownloadDone, "DownloadDone"},
        {VoiceCode::SpeechToTextDone, "SpeechToTextDone"},
        {VoiceCode::SpeechToTextTimedOut, "SpeechToTextTimedOut"},
    };
    for (const auto& [known, name] : kNames)
        if (known == code)
            return name;
    return "Unknown";
}

void VoiceEngine::SetFactory(Factory factory) {
    GetFactory() = std::move(factory);
}

std::unique_ptr<VoiceEngine> VoiceEngine::Create() {
    if (!GetFactory())
        throw Error("there is no voice service");
    return GetFactory()();
}

} // namespace vantor::engine
