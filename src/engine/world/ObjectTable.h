#pragma once

#include "engine/world/Object.h"

#include <memory>
#include <queue>
#include <vector>

namespace vantor::engine {

/// Holds every object and frees its memory, hands out the handles, and carries out deferred destruction. Which
/// objects take which others with them is told in docs/architecture.md, "Who owns what".
class ObjectTable {
public:
    static ObjectTable& Get();
    ObjectTable();

    Object& Add(std::unique_ptr<Object> object, const ClassInfo& type);

    /// Puts `object` in the place of `old`, so that every reference to the old one names the new one.
    Object& Replace(Object& old, std::unique_ptr<Object> object, const ClassInfo& type);

    /// Empties all references to the object. Its memory goes at the end of the frame.
    void Remove(Object& object);

    void DestroyAt(const Object& object, double time);

    /// Destroys what is due and releases the memory of all destroyed objects. Nothing may be running in one.
    void EndFrame();

    std::size_t GetCount() const { return mSlots.size() - 1 - mFreeSlots.size(); }

    /// Every live T, in no set order. Walks the whole table: not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const detail::Slot& slot : mSlots)
            if (T* object = Cast<T>(slot.object))
                found.emplace_back(object);
        return found;
    }

private:
    struct Doom {
        double time;
        std::uint64_t order;
        Handle handle;

        bool operator>(const Doom& other) const { return time != other.time ? time > other.time : order > other.order; }
    };

    Object& Seat(std::unique_ptr<Object> object, const ClassInfo& type, std::uint32_t slot);

    std::vector<detail::Slot> mSlots;
    std::vector<std::uint32_t> mFreeSlots;
    std::priority_queue<Doom, std::vector<Doom>, std::greater<>> mDoomed;
    std::uint64_t mDoomCount = 0;
    std::vector<std::unique_ptr<Object>> mDestroyed;
};

} // namespace vantor::engine
