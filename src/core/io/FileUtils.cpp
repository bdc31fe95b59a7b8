#include "core/io/FileUtils.h"

#include "base/Text.h"
#include "core/AppInterface.h"
#include "core/io/RequestRoutine.h"
#include "engine/web/WebRequest.h"
#include "engine/world/Application.h"

namespace vantor {
namespace {

/// The game stands still during a synchronous read, so a silent server must not hold it for ever.
constexpr float kLongestWait = 30;

std::string ToAddress(std::string_view path) {
    if (path.starts_with('/') || Contains(path, "://"))
        return std::string(path);
    return FileUtils::CombinePath(engine::Application::GetPackagedPath(), path);
}

} // namespace

Bytes FileUtils::GetFileData(std::string_view path) {
    return engine::WebRequest::ReadNow(ToAddress(path), kLongestWait).value_or(Bytes());
}

std::string FileUtils::GetFileDataString(std::string_view path) {
    const std::optional<Bytes> content = engine::WebRequest::ReadNow(ToAddress(path), kLongestWait);
    return std::string(content ? AsText(*content) : "[]");
}

void FileUtils::GetFileDataAsync(std::string_view path, DataCallback callback) {
    AppInterface::StartCoroutine(GetFileDataAyncIter(path, std::move(callback)));
}

engine::Routine FileUtils::GetFileDataAyncIter(std::string_view path, DataCallback callback) {
    return RunRequest(ToAddress(path), AddressKinds::WebAndFiles, std::nullopt, Severity::Warning, std::move(callback),
                      nullptr);
}

std::string FileUtils::CombinePath(std::string_view first, std::string_view second) {
    std::string path(second.starts_with('/') ? "" : first);
    if (!path.empty() && !path.ends_with('/') && !second.empty())
        path += '/';
    return ReplaceAll(path.append(second), "\\", "/");
}

} // namespace vantor
