/*
 * Pushes each object onto a linked list with a single atomic exchange, so concurrent callers lose
 * no link.
 */
#include "base/Permanent.h"

#include <atomic>

namespace vantor {

void KeepUntilExit(const void* object) {
    struct Link {
        const void* object;
        const Link* next;
    };
    static constinit std::atomic<const Link*> newest = nullptr;
    auto* link = new Link{object, nullptr};
    link->next = newest.exchange(link);
}

} // namespace vantor
