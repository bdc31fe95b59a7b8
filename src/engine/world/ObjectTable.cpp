/*
 * Keeps objects in numbered slots and detects outdated handles by a generation count per slot. Add
 * fills a freed slot or a new one, Remove empties it and moves the object to a list, and EndFrame
 * frees that list after destroying what is due.
 */
#include "engine/world/ObjectTable.h"

#include "base/Permanent.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {
constexpr detail::Slot kEmptySlot;
}

constinit const detail::Slot* detail::gSlots = &kEmptySlot;

ObjectTable& ObjectTable::Get() {
    static ObjectTable& table = MakePermanent<ObjectTable>();
    return table;
}

ObjectTable::ObjectTable() : mSlots(1) {}

Object& ObjectTable::Add(std::unique_ptr<Object> object, const ClassInfo& type) {
    if (mFreeSlots.empty()) {
        mSlots.emplace_back();
        // Growth may move the array, and Resolve reads it through gSlots.
        detail::gSlots = mSlots.data();
        return Seat(std::move(object), type, static_cast<std::uint32_t>(mSlots.size() - 1));
    }
    const std::uint32_t slot = mFreeSlots.back();
    mFreeSlots.pop_back();
    return Seat(std::move(object), type, slot);
}

// The slot's generation stays as it is, so old handles now lead to the new object.
Object& ObjectTable::Replace(Object& old, std::unique_ptr<Object> object, const ClassInfo& type) {
    old.mDying = true;
    mDestroyed.emplace_back(&old);
    return Seat(std::move(object), type, old.mHandle.slot);
}

Object& ObjectTable::Seat(std::unique_ptr<Object> object, const ClassInfo& type, std::uint32_t slot) {
    object->mClass = &type;
    object->mHandle = {slot, mSlots[slot].generation};
    mSlots[slot].object = object.release();
    mSlots[slot].classIndex = type.index;
    return *mSlots[slot].object;
}

void ObjectTable::Remove(Object& object) {
    const Handle handle = object.mHandle;
    // Handle {5, 0} stops matching once slot 5 holds generation 1, and the next tenant gets {5,
    // 1}.
    mSlots[handle.slot] = {nullptr, handle.generation + 1};
    mFreeSlots.push_back(handle.slot);
    mDestroyed.emplace_back(&object);
}

void ObjectTable::DestroyAt(const Object& object, double time) {
    mDoomed.push({time, mDoomCount++, object.mHandle});
}

void ObjectTable::EndFrame() {
    while (!mDoomed.empty() && Time::HasReached(mDoomed.top().time)) {
        Object* object = Resolve(mDoomed.top().handle);
        // Popped before the call, since destroying may add to the queue.
        mDoomed.pop();
        if (object)
            DestroyNow(*object);
    }
    // A destructor may destroy further objects, which lengthens the list.
    for (std::size_t i = 0; i < mDestroyed.size(); ++i)
        mDestroyed[i].reset();
    mDestroyed.clear();
}

} // namespace vantor::engine
