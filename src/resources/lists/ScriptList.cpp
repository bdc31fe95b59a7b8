#include "resources/lists/ScriptList.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/io/ZipUtility.h"
#include "engine/world/Application.h"

#include <cstdio>

namespace vantor {
namespace {

std::string PendingNotePath() {
    return ScriptList::GetSavePath() + ".pending";
}

bool TryWrite(const std::string& path, ByteView content) {
    try {
        WriteFile(path, content);
        return true;
    } catch (const Error& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

} // namespace

std::string ScriptList::GetPackagedName() {
    return std::string(kName).append(kExt);
}

std::string ScriptList::GetServerName(int version) {
    return fmt::format("{}_{}.db", kName, version);
}

std::string ScriptList::GetSavePath() {
    return engine::Application::GetSavePath() + "/_list.db";
}

std::optional<std::vector<std::string>> ScriptList::Parse(ByteView compressed) {
    const std::optional<Bytes> text = ZipUtility::UnzipData(compressed);
    if (!text)
        return std::nullopt;
    const std::vector<std::string_view> lines = SplitLines(AsText(*text));
    return std::vector<std::string>(lines.begin(), lines.end());
}

bool ScriptList::Save(ByteView compressed) {
    return TryWrite(GetSavePath(), compressed);
}

bool ScriptList::MarkAdoptionPending() {
    return IsAdoptionPending() || TryWrite(PendingNotePath(), {});
}

bool ScriptList::IsAdoptionPending() {
    return FileExists(PendingNotePath());
}

void ScriptList::ClearAdoptionPending() {
    std::remove(PendingNotePath().c_str());
}

} // namespace vantor
