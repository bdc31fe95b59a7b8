/*
 * Opens the default device through SDL, whose audio thread then calls the feed for stereo frames
 * of floats. The constructor either leaves the device running or undoes its start of the audio
 * subsystem and throws.
 */
#include "base/Error.h"
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

namespace vantor::engine {
namespace {

class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(Feed feed) : mFeed(std::move(feed)) {
        // Keeps SDL from taking over SIGINT and SIGTERM; it must be set before SDL starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw Error("{}", SDL_GetError());

        SDL_AudioSpec format{};
        format.freq = kRate;
        format.format = AUDIO_F32SYS;
        format.channels = 2;
        // In frames: at 48,000 a second, each call asks for about 21 ms of sound.
        format.samples = 1024;
        // Points to the member, since the parameter is gone once the constructor returns.
        format.userdata = &mFeed;
        format.callback = [](void* source, Uint8* buffer, int size) {
            (*static_cast<Feed*>(source))({reinterpret_cast<float*>(buffer), size / sizeof(float)});
        };
        mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (mDevice == 0) {
            // Copied first, because quitting the subsystem may change SDL's error text.
            const std::string reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw Error("{}", reason);
        }
        // SDL opens devices paused.
        SDL_PauseAudioDevice(mDevice, 0);
    }

    ~SdlAudioOutput() override {
        SDL_CloseAudioDevice(mDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    Feed mFeed;
    SDL_AudioDeviceID mDevice = 0;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSystemAudio(AudioOutput::Feed feed) {
    return std::make_unique<SdlAudioOutput>(std::move(feed));
}

} // namespace vantor::engine
