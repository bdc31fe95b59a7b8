/*
 * Plays a generated film in a display that fills the screen and checks pixels near its top and
 * bottom, against the default texture when stopped.
 */
#include "engine/render/Texture2D.h"
#include "engine/video/TestFilm.h"
#include "engine/video/VideoDisplay.h"
#include "support/CanvasBuilder.h"
#include "support/PixelTest.h"

namespace vantor::engine {
namespace {

using namespace test;
using VideoPixelTest = PixelTest;

TEST_F(VideoPixelTest, ADisplayShowsTheFilmUprightAndOtherwiseItsDefaultTexture) {
    auto& display = AddWidget<VideoDisplay>(AddOverlayCanvas(), {0, 0, 64, 64});
    display.Player = AddTo<VideoPlayer>(display);
    display.DefaultTexture = BuiltIn::GetWhiteTexture();
    display.Player->SetUrl(App.Write("film.mp4", AsText(TestFilm().Encode())));
    display.Player->Play();
    EXPECT_TRUE(IsColor(Capture().At(32, 56), kRed, 0.05f));
    display.Player->Stop();
    EXPECT_TRUE(IsColor(Capture().At(32, 56), kWhite));

    display.Player->Play();
    Step(25);
    const Picture halfway = Capture();
    // The top fades from red to blue, and is 5/9 of the way after these steps.
    EXPECT_TRUE(IsColor(halfway.At(32, 56), {4 / 9.0f, 0, 5 / 9.0f}, 0.05f));
    // White at the bottom left and black at the bottom right would change places or vanish if the
    // picture were mirrored or upside down.
    EXPECT_TRUE(IsColor(halfway.At(16, 8), kWhite, 0.05f));
    EXPECT_TRUE(IsColor(halfway.At(56, 8), kBlack, 0.15f));
}

} // namespace
} // namespace vantor::engine
