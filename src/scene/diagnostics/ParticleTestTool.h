#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// What the scripts' effect-measuring tool needs from the client: the list of effects, and a report file.
class ParticleTestTool {
public:
    /// The result of the last CreateEffInfoList.
    static inline std::vector<std::string> effPathArr;

    /// Lists the folders two levels below resources/effect, apart from atlases and meshes, and writes them to
    /// effInfoList.txt in the packaged data folder. Throws Error if that fails.
    static void CreateEffInfoList();

    /// The report, effInfoList.xls in the application data folder. Writing throws Error.
    static void WriteFile(std::string_view text);
    static void DelFile();

    static int GetProcessCpuRate();
    /// In bytes; 0 for a missing folder.
    static std::uintmax_t GetDirectoryLength(const std::string& folder);

    // Figures that only an editor has.
    static int GetDrawCalls() { return 0; }
    static int GetBatches() { return 0; }
    static int GetDynamicBatchedDrawCalls() { return 0; }
    static int GetDynamicBatches() { return 0; }
    static float GetRenderTime() { return 0; }
    static float GetFrameTime() { return 0; }
    static int GetAssetSize(std::string_view /*path*/) { return 0; }
};

} // namespace vantor
