/*
 * Checks what GameTool does with the display: saving a render texture as a picture, and switching
 * the diagnostics and the drawing rate. The first test draws two known colours and decodes the
 * saved files again to see orientation and opacity. The second boots a client with the diagnostics
 * configured and then changes them from a script.
 */
#include "base/Files.h"
#include "core/GameTool.h"
#include "engine/canvas/overlay/FpsOverlay.h"
#include "engine/machine/CrashReporter.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(GameToolDisplay, CapturesARenderTextureUprightAndOpaque) {
    test::TestEngine client(engine::DisplayMode::Offscreen, 16, 16);
    auto& source = engine::Create<engine::Texture2D>(1, 2);
    // Red in row 0 and blue in row 1 reveal a flipped picture; the half alpha must come out as
    // 255.
    source.SetPixel(0, 0, {1, 0, 0, 0.5f});
    source.SetPixel(0, 1, {0, 0, 1, 0.5f});
    // With a repeating texture, filtering at the top and bottom edges could mix in the opposite
    // colour.
    source.SetWrapMode(engine::WrapMode::Clamp);
    auto& texture = engine::Create<engine::RenderTexture>(64, 36);
    engine::Graphics::Blit(&source, &texture);

    const std::string png = GameTool::EncodeRenderTextureToPNGInPersistentDataPath(&texture, "a.png");
    const std::string jpeg = GameTool::EncodeRenderTextureToJPGInPersistentDataPath(&texture, "b", 90);
    EXPECT_EQ(png, client.Save / "screen_shots/a.png");
    // FF D8 are the bytes that open a JPEG file. The name is used as given, without an added
    // extension.
    EXPECT_TRUE(client.Save.Read("screen_shots/b").starts_with("\xFF\xD8"));
    for (const std::string& path : {png, jpeg}) {
        const Picture picture = DecodePicture(ReadFile(path).value());
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(64, 36));
        // The limit is below 255 because JPEG does not keep colours exactly.
        EXPECT_GT(picture.At(9, 0).r, 240);
        EXPECT_GT(picture.At(9, 35).b, 240);
        EXPECT_EQ(picture.At(9, 0).a, 255);
    }

    EXPECT_EQ(GameTool::EncodeRenderTextureToPNGInPersistentDataPath(nullptr, "c.png"), "");
    EXPECT_EQ(GameTool::EncodeRenderTextureToPNGInPersistentDataPath(&texture, ""), "");
    // A null texture or an empty name is refused silently, so this must be checked before the
    // failure below logs its message.
    EXPECT_FALSE(client.Logged.Has("cannot"));
    // a.png is a file by now, so it cannot serve as a folder.
    EXPECT_EQ(GameTool::EncodeRenderTextureToPNGInPersistentDataPath(&texture, "a.png/c.png"), "");
    EXPECT_TRUE(client.Logged.Has("cannot open the folder"));
}

TEST(GameToolDisplay, TheConfigurationAndTheScriptsSwitchTheDiagnostics) {
    test::TestClient client;
    // Set before Boot, since the client takes up its configuration there.
    client.Config["ShowFPS"] = client.Config["CrashReportEnable"] = "true";
    client.Boot();
    client.Step(30);
    EXPECT_TRUE(engine::CrashReporter::IsHandlerEnabled());
    const engine::FpsOverlay& overlay = engine::FpsOverlay::GetOrAdd();
    EXPECT_TRUE(overlay.GetReadout().starts_with("FPS 50"));

    client.Run("VantorClient.GameTool.ShowFPS(false) VantorClient.GameTool.SetRenderFrame(3)");
    EXPECT_FALSE(overlay.IsRunning());
    int drawn = 0;
    // Nine frames in a row contain three drawn ones at a rate of one in three, wherever the cycle
    // happens to stand.
    for (int frame = 0; frame < 9; ++frame) {
        client.Step();
        drawn += engine::Graphics::IsFrameDrawn();
    }
    EXPECT_EQ(drawn, 3);
}

} // namespace
} // namespace vantor
