/*
 * Turns a list of sprites into a table of glyphs, looked up by type and id. RebuildMapping fills
 * the table from the atlas entries, and FindGlyph reads nothing else, so a change to the entries
 * shows after the next rebuild.
 */
#include "ui/combat/AtlasData.h"

#include "base/StringMap.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

void AtlasData::AtlaData::ListFields(engine::FieldVisitor& fields) {
    fields("type", type);
    fields("id", id);
    fields("name", name);
    fields("customWidthEnable", customWidthEnable);
    fields("CustomWidth", CustomWidth);
    fields("OffsetX", OffsetX);
    fields("OffsetY", OffsetY);
    fields("sprite", sprite);
}

void AtlasData::RebuildMapping() {
    mMapping.clear();
    for (const AtlaData& entry : atlas) {
        // An entry without a sprite has no rectangle to measure, so it gets no glyph.
        if (!entry.sprite)
            continue;
        const Rect uv = entry.sprite->GetUvRect();
        const Vec2 size = entry.sprite->GetRect().Size();
        // The three numbers are width, x offset and y offset. Without a custom width they come
        // from the sprite: one of 20 by 30 gives 20, 20 and 30.
        const Vec3 measures =
            entry.customWidthEnable ? Vec3(entry.CustomWidth, entry.OffsetX, entry.OffsetY) : Vec3(size.x, size);
        // The first entry with a given type and id wins, as try_emplace leaves an existing glyph
        // alone.
        mMapping.try_emplace({entry.type, entry.id},
                             Glyph{{uv.Size(), uv.Min()}, size, measures.x, measures.y, measures.z});
    }
}

const AtlasData::Glyph* AtlasData::FindGlyph(int type, int id) const {
    return FindValue(mMapping, std::pair(type, id));
}

engine::Texture* AtlasData::GetTexture() const {
    // The first entry's texture stands for the atlas; an empty list or a first entry without a
    // sprite gives null.
    return !atlas.empty() && atlas.front().sprite ? atlas.front().sprite->GetTexture() : nullptr;
}

void AtlasData::ListFields(engine::FieldVisitor& fields) {
    fields("fontDelta", fontDelta);
    fields("icomDelta", icomDelta);
    fields("atlas", atlas);
}

} // namespace vantor
