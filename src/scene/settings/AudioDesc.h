#pragma once

#include "base/StringMap.h"
#include "engine/audio/AudioClip.h"

#include <vector>

namespace vantor {

/// The game's music and sounds, by the names of their clips. Of two with one name, the later counts.
class AudioDesc : public engine::Asset {
public:
    /// Both are null for a name that is not listed.
    engine::AudioClip* GetMusic(std::string_view name) { return mMusic.Find(name); }
    engine::AudioClip* GetSound(std::string_view name) { return mSounds.Find(name); }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    struct Clips {
        std::vector<engine::Ref<engine::AudioClip>> list;
        /// Made at the first use.
        NameMap<engine::Ref<engine::AudioClip>> byName;

        engine::AudioClip* Find(std::string_view name);
    };

    Clips mMusic;
    Clips mSounds;
};

} // namespace vantor
