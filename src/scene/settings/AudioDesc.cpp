#include "scene/settings/AudioDesc.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

void AudioDesc::ListFields(engine::FieldVisitor& fields) {
    fields("mMusicList", mMusicList);
    fields("mSoundList", mSoundList);
}

engine::AudioClip* AudioDesc::FindLast(const Clips& clips, std::string_view name) {
    for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
        if (*clip && (*clip)->GetName() == name)
            return clip->Get();
    return nullptr;
}

} // namespace vantor
