#include "base/Files.h"
#include "base/FolderBelow.h"
#include "base/Log.h"
#include "core/GameTool.h"
#include "core/io/FileUtils.h"
#include "engine/canvas/overlay/FpsOverlay.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Application.h"

namespace vantor {
namespace {

constexpr std::string_view kFolder = "screen_shots";

template <class Encode>
std::string Capture(engine::RenderTexture* texture, std::string_view fileName, Encode&& encode) {
    if (!texture || fileName.empty())
        return {};
    try {
        // The name comes from the scripts, and whatever it says, the picture stays in the folder: an absolute name is
        // refused rather than taken as one below it. What is returned names exactly what was written.
        const std::string folder = FileUtils::CombinePath(engine::Application::GetSavePath(), kFolder);
        FolderBelow::CheckRelativePath(folder, fileName);
        const std::string relativePath = fmt::format("{}/{}", kFolder, fileName);
        WriteFileBelow(engine::Application::GetSavePath(), relativePath, encode(texture->ReadPicture()));
        return FileUtils::CombinePath(engine::Application::GetSavePath(), relativePath);
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
        return {};
    }
}

} // namespace

std::string GameTool::EncodeRenderTextureToPNGInPersistentDataPath(engine::RenderTexture* texture,
                                                                   std::optional<std::string_view> fileName) {
    return Capture(texture, fileName.value_or(""), [](const Picture& picture) { return EncodePng(picture, false); });
}

std::string GameTool::EncodeRenderTextureToJPGInPersistentDataPath(engine::RenderTexture* texture,
                                                                   std::optional<std::string_view> fileName,
                                                                   int quality) {
    return Capture(texture, fileName.value_or(""),
                   [&](const Picture& picture) { return EncodeJpeg(picture, quality); });
}

void GameTool::ShowFPS(bool isShow) {
    engine::FpsOverlay& overlay = engine::FpsOverlay::GetOrAdd();
    overlay.Offset = {50, 10};
    overlay.SetEnabled(isShow);
}

void GameTool::SetRenderFrame(int interval) {
    engine::Graphics::RenderFrameInterval = std::max(interval, 1);
}

} // namespace vantor
