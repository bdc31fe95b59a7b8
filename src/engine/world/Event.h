#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vantor::engine {

/// Something that any number of listeners can hear, in the order they were added.
///
/// A listener may do anything, even destroy the event: changes to the list count from the next Raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// `key` is what RemoveListener knows it by, such as the address of its owner.
    void AddListener(Listener listener, const void* key = nullptr) {
        if (listener)
            Edit().push_back({std::move(listener), key});
    }

    /// Removes every listener that was added with this key.
    void RemoveListener(const void* key) {
        std::erase_if(Edit(), [&](const Entry& entry) { return entry.key == key; });
    }

    void RemoveAllListeners() { mEntries.reset(); }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const Entries> entries = mEntries)
            for (const Entry& entry : *entries)
                entry.listener(args...);
    }

private:
    struct Entry {
        Listener listener;
        const void* key;
    };
    using Entries = std::vector<Entry>;

    /// Leaves the list to a Raise that is walking it.
    Entries& Edit() {
        if (mEntries.use_count() != 1)
            mEntries = mEntries ? std::make_shared<Entries>(*mEntries) : std::make_shared<Entries>();
        return *mEntries;
    }

    std::shared_ptr<Entries> mEntries;
};

} // namespace vantor::engine
