#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace vantor {

/// The game's music and sounds, by the names of their clips. Of two with one name, the later counts.
class AudioDesc : public engine::Asset {
public:
    engine::AudioClip* GetMusic(std::string_view name) const { return FindLast(mMusicList, name); }
    engine::AudioClip* GetSound(std::string_view name) const { return FindLast(mSoundList, name); }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    static engine::AudioClip* FindLast(const Clips& clips, std::string_view name);

    Clips mMusicList;
    Clips mSoundList;
};

} // namespace vantor
