/*
 * Collects distinct entries as lines, in the order they first came, and writes the whole text on
 * request.
 */
#include "resources/assets/BundleDump.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/world/Application.h"
#include "engine/world/Time.h"

namespace vantor {

void BundleDump::Add(std::string_view entry) {
    if (mLoadDic.contains(entry))
        return;
    mLoadDic.emplace(entry);
    mText.append(entry).push_back('\n');
}

void BundleDump::SaveDependentBundles() {
    // The bound itself is refused: after a write at 10, one at 12 is skipped. The time starts at
    // 0, so the first two seconds are skipped too.
    if (engine::Time::GetTime() <= mLastF6Time + 2)
        return;
    mLastF6Time = engine::Time::GetTime();
    const std::string path = engine::Application::GetSavePath() + "/bundles.txt";
    try {
        WriteFile(path, AsBytes(mText));
        Log::Info("导出依赖bundles列表 {}", path);
    } catch (const Error& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace vantor
