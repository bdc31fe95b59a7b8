#pragma once

#include <cstddef>
#include <functional>

namespace vantor::test {

/// How many times `work` calls operator new, in any of its forms, on this thread.
///
/// A program that links this replaces every form of operator new and delete with counting ones over malloc and free.
/// The sanitizers still see every allocation through malloc and free, and so still find leaks, overflows and uses
/// after free, but no longer a mismatch of new and delete forms: their own operators are the ones replaced. The
/// count is the same under them, since their instrumentation allocates nothing through operator new.
std::size_t AllocationsOf(const std::function<void()>& work);

} // namespace vantor::test
