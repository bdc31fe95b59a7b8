#include "resources/update/UpdateNote.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/world/Application.h"

#include <cstdio>
#include <filesystem>

namespace vantor {

bool UpdateNote::Set() const try {
    if (!IsSet())
        WriteFile(GetPath(), {});
    return true;
} catch (const Error& failure) {
    Log::Error("{}", failure.what());
    return false;
}

// A link in its place is no note: setting one replaces the link rather than leave it there.
bool UpdateNote::IsSet() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(GetPath(), ignored));
}

void UpdateNote::Clear() const {
    std::remove(GetPath().c_str());
}

std::string UpdateNote::GetPath() const {
    return fmt::format("{}/{}", engine::Application::GetSavePath(), mFileName);
}

} // namespace vantor
