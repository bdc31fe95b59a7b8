/*
 * Keeps the enabled listeners in the order of their enabling. The last is the current one, and
 * when it is disabled the one before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include "base/Permanent.h"

#include <vector>

namespace vantor::engine {
namespace {

std::vector<AudioListener*>& GetRunning() {
    static auto& listeners = MakePermanent<std::vector<AudioListener*>>();
    return listeners;
}

} // namespace

AudioListener* AudioListener::GetCurrent() {
    return GetRunning().empty() ? nullptr : GetRunning().back();
}

void AudioListener::OnEnable() {
    GetRunning().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(GetRunning(), this);
}

} // namespace vantor::engine
