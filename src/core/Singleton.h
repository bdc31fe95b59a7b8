#pragma once

#include "base/Permanent.h"

namespace vantor {

/// Base of the managers that exist once per process. Main thread only.
///
/// An instance is never deleted, so scripts and callbacks may keep a reference to it; a manager that owns
/// threads or files offers an operation that stops them.
template <class T>
class Singleton : public Permanent {
public:
    static T& Instance() {
        CreateInstance();
        return *sInstance;
    }
    static T& GetInstance() { return Instance(); }

    static bool HasInstance() { return sInstance != nullptr; }

    static void CreateInstance() {
        if (!sInstance)
            sInstance = &MakePermanent<T>();
    }

    /// Forgets the instance without releasing it; the next use makes a new one.
    static void DestroyInstance() { sInstance = nullptr; }

private:
    static inline T* sInstance = nullptr;
};

} // namespace vantor
