/*
 * Keeps entries sorted by id for binary search, and the numbers of all of them in one array,
 * mFloats, where an entry owns `capacity` floats from `first` on. An entry holds either numbers or
 * a texture, whichever was set last.
 */
#include "engine/render/PropertyBlock.h"

namespace vantor::engine {
namespace {

bool IsBefore(const PropertyBlock::Entry& entry, int id) {
    return entry.id < id;
}

} // namespace

const PropertyBlock::Entry* PropertyBlock::Find(int id) const {
    const auto found = std::lower_bound(mEntries.begin(), mEntries.end(), id, IsBefore);
    return found != mEntries.end() && found->id == id ? &*found : nullptr;
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(int id) {
    const auto found = std::lower_bound(mEntries.begin(), mEntries.end(), id, IsBefore);
    // Inserting at the lower bound keeps the order. It can move other entries, so a returned
    // reference holds only until the next insertion.
    return found != mEntries.end() && found->id == id ? *found : *mEntries.insert(found, Entry{.id = id});
}

void PropertyBlock::SetFloats(PropertyKey key, std::span<const float> values) {
    Entry& entry = FindOrAdd(key.id);
    entry.count = static_cast<unsigned>(values.size());
    entry.texture = nullptr;
    if (entry.count > entry.capacity) {
        // The old place is abandoned; doubling bounds what an array that keeps growing can waste.
        entry.first = static_cast<unsigned>(mFloats.size());
        // Going from 4 floats to 5 takes a new place of 8 at the end; up to 8 then fit without
        // another move.
        entry.capacity = std::max(entry.count, entry.capacity * 2);
        mFloats.resize(entry.first + entry.capacity);
    }
    std::copy(values.begin(), values.end(), mFloats.begin() + entry.first);
}

void PropertyBlock::SetVectorArray(PropertyKey key, std::span<const Vec4> values) {
    SetFloats(key, {reinterpret_cast<const float*>(values.data()), values.size() * 4});
}

void PropertyBlock::SetTexture(PropertyKey key, Texture* texture) {
    Entry& entry = FindOrAdd(key.id);
    // `first` and `capacity` stay, so numbers set later can use the same place again.
    entry.count = 0;
    entry.texture = texture;
}

std::span<const float> PropertyBlock::GetFloats(PropertyKey key) const {
    const Entry* entry = Find(key.id);
    return entry ? GetFloats(*entry) : std::span<const float>();
}

Vec4 PropertyBlock::GetVector(PropertyKey key) const {
    const std::span<const float> floats = GetFloats(key);
    Vec4 vector;
    // Longer values give their first four floats, shorter ones only what they have.
    std::copy_n(floats.begin(), std::min<std::size_t>(floats.size(), 4), &vector.x);
    return vector;
}

Texture* PropertyBlock::GetTexture(PropertyKey key) const {
    const Entry* entry = Find(key.id);
    return entry ? entry->texture.Get() : nullptr;
}

void PropertyBlock::Clear() {
    // Both are cleared together, since the entries hold positions in mFloats.
    mEntries.clear();
    mFloats.clear();
}

} // namespace vantor::engine
