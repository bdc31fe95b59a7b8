/*
 * Replaces the program's global operator new and delete with versions over malloc and free, and
 * counts per thread the requests for memory. The throwing forms go through AllocateOrThrow and the
 * nothrow forms go straight to Allocate, so both kinds meet in the two Allocate overloads, the
 * only places that raise the count. AllocationsOf reads the count on either side of the work and
 * gives the difference.
 */
#include "support/figures/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that what other threads allocate meanwhile stays out of the figure. It is not
// reset: readers take differences, so measurements can nest, and an outer one includes what an
// inner one counted.
thread_local std::size_t tAllocations = 0;

// malloc may answer a size of 0 with null, which AllocateOrThrow would take for a failure, so one
// byte is asked for instead. The count goes up before the attempt, so a failed request counts too.
void* Allocate(std::size_t size) {
    ++tAllocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* Allocate(std::size_t size, std::align_val_t alignment) {
    ++tAllocations;
    // aligned_alloc wants a size that is a multiple of the alignment.
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to the next multiple: a size of 20 aligned to 16 gives (20 + 15) / 16 * 16 = 32.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

// The pack is empty or holds one alignment, and that picks the Allocate overload.
template <class... Alignment>
void* AllocateOrThrow(std::size_t size, Alignment... alignment) {
    if (void* memory = Allocate(size, alignment...))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// Every form, so that no allocation escapes the count and no memory is freed by an allocator that did not make it.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}

// free takes back memory from malloc and aligned_alloc alike and ignores null, so the delete forms
// can disregard the size and alignment they are given.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace vantor::test {

// The std::function is built before the first reading, so wrapping a lambda in it adds nothing to
// the figure.
std::size_t AllocationsOf(const std::function<void()>& work) {
    const std::size_t before = tAllocations;
    work();
    return tAllocations - before;
}

} // namespace vantor::test
