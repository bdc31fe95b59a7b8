#pragma once

#include "engine/canvas/graphics/Sprite.h"

#include <map>
#include <vector>

namespace vantor {

/// The glyphs of the combat numbers, in sets by type, all on one texture.
class AtlasData final : public engine::Asset {
public:
    /// Ids 0 to 9 are the digits; any id but those and the signs is a header.
    static constexpr int kPlusId = 11;
    static constexpr int kMinusId = 12;

    struct AtlaData {
        int type = 0;
        int id = 0;
        std::string name;
        bool customWidthEnable = false;
        int CustomWidth = 0;
        int OffsetX = 0;
        int OffsetY = 0;
        engine::Ref<engine::Sprite> sprite;

        void ListFields(engine::FieldVisitor& fields);
    };

    /// What layout and drawing need of a glyph. Lengths are pixels.
    struct Glyph {
        /// Its rectangle in the texture, size first.
        Vec4 st;
        Vec2 pixelSize;
        /// The width that counts when it is a header.
        float fw = 0;
        /// Its advance, and how far it hangs below the number's position.
        float cx = 0;
        float cy = 0;
    };

    /// Added to the advance of a leading header, and of every other glyph.
    int icomDelta = -15;
    int fontDelta = -5;
    std::vector<AtlaData> atlas;

    /// Makes the entries of `atlas` findable. Of two with the same type and id the first counts.
    void RebuildMapping();
    const Glyph* FindGlyph(int type, int id) const;
    /// That of the first entry's sprite, or null.
    engine::Texture* GetTexture() const;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    std::map<std::pair<int, int>, Glyph> mMapping;
};

} // namespace vantor
