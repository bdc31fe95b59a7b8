/*
 * Finds clips by name through an index that is filled from the list whenever a lookup finds it
 * empty.
 */
#include "scene/settings/AudioDesc.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

void AudioDesc::ListFields(engine::FieldVisitor& fields) {
    fields("mMusicList", mMusic.list);
    fields("mSoundList", mSounds.list);
}

engine::AudioClip* AudioDesc::Clips::Find(std::string_view name) {
    // Once filled, the index doesn't follow later changes to the list.
    if (byName.empty())
        for (const engine::Ref<engine::AudioClip>& clip : list)
            if (clip)
                byName[clip->GetName()] = clip;
    const engine::Ref<engine::AudioClip>* clip = FindValue(byName, name);
    return clip ? clip->Get() : nullptr;
}

} // namespace vantor
