#include "resources/update/UpdateNote.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/world/Application.h"

#include <cstdio>

namespace vantor {

bool UpdateNote::Set() const try {
    if (!IsSet())
        WriteFile(GetPath(), {});
    return true;
} catch (const Error& failure) {
    Log::Error("{}", failure.what());
    return false;
}

bool UpdateNote::IsSet() const {
    return FileExists(GetPath());
}

void UpdateNote::Clear() const {
    std::remove(GetPath().c_str());
}

std::string UpdateNote::GetPath() const {
    return fmt::format("{}/{}", engine::Application::GetSavePath(), mFileName);
}

} // namespace vantor
