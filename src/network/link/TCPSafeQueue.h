#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace vantor {

/// An unbounded first-in first-out queue between threads.
template <class T>
class TCPSafeQueue {
public:
    void push(T item) {
        const std::lock_guard lock(mMutex);
        mItems.push_back(std::move(item));
    }

    /// Does not wait: an empty queue gives nothing.
    std::optional<T> pop() {
        const std::lock_guard lock(mMutex);
        if (mItems.empty())
            return std::nullopt;
        std::optional<T> item = std::move(mItems.front());
        mItems.pop_front();
        return item;
    }

    /// Exchanges the whole content with `items`, so that a consumer can take everything with one lock.
    void swap(std::deque<T>& items) {
        const std::lock_guard lock(mMutex);
        mItems.swap(items);
    }

    void clear() {
        const std::lock_guard lock(mMutex);
        mItems.clear();
    }

private:
    std::mutex mMutex;
    std::deque<T> mItems;
};

} // namespace vantor
