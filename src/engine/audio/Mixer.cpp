/*
 * Sums the listed sounds into the buffer that the output asks to have filled. Sounds enter and
 * leave the list through Add and Remove, and the lock keeps it still while the output's thread
 * walks it.
 */
#include "engine/audio/Mixer.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Permanent.h"
#include "engine/audio/Sound.h"

namespace vantor::engine {

Mixer& Mixer::Get() {
    static Mixer& mixer = MakePermanent<Mixer>();
    return mixer;
}

void Mixer::Stop() {
    // Without an opener, a sound that is played later cannot open the output again.
    mOpener = nullptr;
    mOutput.reset();
}

void Mixer::Mix(std::span<float> frames) {
    std::fill(frames.begin(), frames.end(), 0.0f);
    {
        const std::lock_guard lock(mMutex);
        for (Sound* sound : mSounds)
            sound->AddTo(frames);
    }
    for (float& value : frames)
        value = Clamp(value, -1.0f, 1.0f);
}

void Mixer::StopAllOf(const AudioSamples& samples) {
    // Walks a copy, because each Stop takes its sound out of mSounds.
    for (Sound* sound : std::vector(mSounds))
        if (sound->mSamples.get() == &samples)
            sound->Stop();
}

void Mixer::Add(Sound& sound) {
    // The exchange empties mOpener, so a device that fails is tried once and not again with every
    // sound.
    if (const AudioOutput::Opener open = std::exchange(mOpener, nullptr)) {
        try {
            mOutput = open([this](std::span<float> frames) { Mix(frames); });
        } catch (const Error& failure) {
            Log::Warning("Playing without sound: {}", failure.what());
        }
    }
    const std::lock_guard lock(mMutex);
    mSounds.push_back(&sound);
}

void Mixer::Remove(Sound& sound) {
    const std::lock_guard lock(mMutex);
    std::erase(mSounds, &sound);
}

} // namespace vantor::engine
