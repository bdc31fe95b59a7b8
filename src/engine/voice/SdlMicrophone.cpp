#include "engine/voice/Microphone.h"

#include <SDL.h>

namespace vantor::engine {
namespace {

class SdlMicrophone final : public Microphone {
public:
    explicit SdlMicrophone(SDL_AudioDeviceID device) : mDevice(device) { SDL_PauseAudioDevice(mDevice, 0); }

    ~SdlMicrophone() override {
        SDL_CloseAudioDevice(mDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::vector<std::int16_t> Read() override {
        constexpr Uint32 kSampleSize = sizeof(std::int16_t);
        const Uint32 count = SDL_GetQueuedAudioSize(mDevice) / kSampleSize;
        std::vector<std::int16_t> samples(count);
        samples.resize(SDL_DequeueAudio(mDevice, samples.data(), count * kSampleSize) / kSampleSize);
        return samples;
    }

private:
    SDL_AudioDeviceID mDevice;
};

} // namespace

std::unique_ptr<Microphone> OpenSystemMicrophone() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    SDL_AudioSpec format{};
    format.freq = Microphone::kRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = 512;
    if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0))
        return std::make_unique<SdlMicrophone>(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace vantor::engine
