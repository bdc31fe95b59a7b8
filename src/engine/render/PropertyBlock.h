#pragma once

#include "base/Color.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Texture.h"

#include <span>
#include <vector>

namespace vantor::engine {

/// Values for a shader's uniforms, by property. A plain value: the globals, each material and any single draw
/// have one. Once it has held its largest content, clearing, setting and assigning allocate nothing.
///
/// All numbers are kept as floats, so an integer, a float, a vector and a colour can be read as one another. What
/// is not set reads as zero or null.
class PropertyBlock {
public:
    struct Entry {
        int id = 0;
        /// Its floats; none for a texture.
        unsigned first = 0, count = 0, capacity = 0;
        Ref<Texture> texture;
    };

    void SetFloat(PropertyKey key, float value) { SetFloats(key, {&value, 1}); }
    void SetInt(PropertyKey key, int value) { SetFloat(key, static_cast<float>(value)); }
    void SetVector(PropertyKey key, const Vec4& value) { SetFloats(key, {&value.x, 4}); }
    void SetColor(PropertyKey key, const Color& value) { SetVector(key, ToVec4(value)); }
    void SetMatrix(PropertyKey key, const Mat4& value) { SetFloats(key, {&value[0].x, 16}); }
    void SetVectorArray(PropertyKey key, std::span<const Vec4> values);
    void SetFloats(PropertyKey key, std::span<const float> values);
    void SetTexture(PropertyKey key, Texture* texture);

    float GetFloat(PropertyKey key) const { return GetVector(key).x; }
    int GetInt(PropertyKey key) const { return TruncateToInt(GetFloat(key)); }
    Vec4 GetVector(PropertyKey key) const;
    Color GetColor(PropertyKey key) const { return ToColor(GetVector(key)); }
    /// Valid until the block changes.
    std::span<const float> GetFloats(PropertyKey key) const;
    Texture* GetTexture(PropertyKey key) const;

    bool Has(PropertyKey key) const { return Find(key.id) != nullptr; }
    bool IsEmpty() const { return mEntries.empty(); }
    void Clear();

    const Entry* Find(int id) const;
    std::span<const Entry> GetEntries() const { return mEntries; }
    std::span<const float> GetFloats(const Entry& entry) const { return {mFloats.data() + entry.first, entry.count}; }

private:
    Entry& FindOrAdd(int id);

    /// Sorted by id.
    std::vector<Entry> mEntries;
    std::vector<float> mFloats;
};

} // namespace vantor::engine
