#include "engine/voice/Recording.h"

#include "base/Files.h"
#include "engine/world/Application.h"
#include "engine/world/Time.h"

#include <algorithm>
#include <cmath>

namespace vantor::engine {
namespace {

constexpr int kLoudest = 32767;
constexpr float kFadeHalfLifeSeconds = 0.1f;

} // namespace

Recording::Recording(std::string path, std::unique_ptr<Microphone> microphone)
    : mPath(std::move(path)), mMicrophone(std::move(microphone)), mStartTime(Time::GetUnscaledTime()) {}

void Recording::Listen(float gain) {
    std::vector<std::int16_t>& values = mSamples.values;
    if (!mMicrophone) {
        const double seconds = std::min<double>(Time::GetUnscaledTime() - mStartTime, kLongestSeconds);
        values.resize(std::lround(seconds * Microphone::kRate));
        return;
    }
    std::vector<std::int16_t> heard = mMicrophone->Read();
    if (heard.empty())
        return;
    for (std::int16_t& value : heard)
        value = static_cast<std::int16_t>(std::clamp(static_cast<int>(value * gain), -kLoudest, kLoudest));
    mLevel = PeakOf(heard);
    const float seconds = static_cast<float>(heard.size()) / Microphone::kRate;
    mFadingLevel = std::max(static_cast<float>(mLevel), mFadingLevel * std::exp2(-seconds / kFadeHalfLifeSeconds));

    heard.resize(std::min(heard.size(), std::size_t{kLongestSeconds} * Microphone::kRate - values.size()));
    values.insert(values.end(), heard.begin(), heard.end());
}

void Recording::Save(float speed) {
    mSamples.rate = static_cast<int>(Microphone::kRate * speed);
    WriteFileWithin(Application::GetSavePath(), mPath, mSamples.EncodeWav());
}

int PeakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int value : samples)
        peak = std::max(peak, std::abs(value));
    return std::min(peak, kLoudest);
}

} // namespace vantor::engine
