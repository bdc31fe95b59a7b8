#pragma once

#include "base/StringMap.h"
#include "engine/world/Ref.h"

namespace vantor {

namespace engine {
class Sprite;
}
class UIAtlasDesc;

/// Finds the frames of emoji among the sprites of an atlas, which it does not own.
class EmojiAtlas {
public:
    /// The name of a frame's sprite, from the id and the frame number, padded with zeros to 4 and 3 digits.
    static constexpr std::string_view kFormat = "@a{0}_{1}";
    static constexpr int kEmojiStartIndex = 1;

    EmojiAtlas() = default;
    /// Counts the frames of each id from `firstId` up to the first that has none. Other emoji stand still.
    EmojiAtlas(UIAtlasDesc* desc, int firstId);

    /// The sprite to show after `ticks` frames of the animation, which repeats; null if the atlas lacks it.
    engine::Sprite* FindFrame(std::string_view id, int ticks = 0) const;
    bool IsAnimated(std::string_view id) const { return mEmojiCount.contains(id); }

private:
    engine::Sprite* FindSprite(std::string_view id, int frame) const;

    engine::Ref<UIAtlasDesc> mDesc;
    /// Frames by id, written without padding. Never 0.
    NameMap<int> mEmojiCount;
};

} // namespace vantor
