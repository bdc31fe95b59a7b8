#pragma once

#include <utility>

namespace vantor {

/// Marks a class whose instances live until the process ends, so that anyone, scripts included, may keep
/// a plain reference to one.
class Permanent {
public:
    Permanent(const Permanent&) = delete;
    Permanent& operator=(const Permanent&) = delete;

protected:
    Permanent() = default;
    ~Permanent() = default;
};

/// Keeps `object` reachable for good, so that leak checkers know it was meant.
void KeepUntilExit(const void* object);

/// Makes an object that is never destroyed. Process-wide state is held this way, which leaves no order of
/// static destructors to get wrong.
template <class T, class... Args>
T& MakePermanent(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    KeepUntilExit(object);
    return *object;
}

} // namespace vantor
