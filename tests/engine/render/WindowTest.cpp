/*
 * Pushes SDL events into the queue and checks what Input, a listening component and Application
 * report once Step has handled them.
 */
#include "engine/input/Input.h"
#include "engine/world/Application.h"
#include "support/PixelTest.h"

#include <SDL2/SDL_events.h>

namespace vantor::engine {
namespace {

struct Witness : Component {
    std::string heard;

    void OnPause(bool paused) override { heard += paused ? "pause " : "resume "; }
    void OnLowMemory() override { heard += "memory "; }
};

class WindowEvents : public test::PixelTest {
protected:
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        Push({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
};

TEST_F(WindowEvents, FingersAreNumberedFromZeroAndPlacesCountFromTheBottom) {
    PushFinger(SDL_FINGERDOWN, 900, 0, 0);
    // Numbers go by arrival: finger 900 becomes 0 and 700 becomes 1, whatever SDL calls them.
    PushFinger(SDL_FINGERDOWN, 700, 0, 0);
    Step();
    PushFinger(SDL_FINGERUP, 900, 0, 0);
    PushFinger(SDL_FINGERMOTION, 700, 0.5f, 0.25f);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 3, .y = 0}});
    // The second step lets the lifted finger leave the list and frees its number 0, which finger
    // 800 then takes.
    Step(2);
    PushFinger(SDL_FINGERDOWN, 800, 0, 0);
    Step();
    ASSERT_EQ(Input::GetTouches().size(), 2u);
    EXPECT_EQ(Input::GetTouches()[0].id, 1);
    // Finger places are fractions of the 64-pixel window from its top: x is 0.5 * 64 = 32 and y is
    // (1 - 0.25) * 64 = 48.
    EXPECT_EQ(Input::GetTouches()[0].position, Vec2(32, 48));
    EXPECT_EQ(Input::GetTouches()[1].id, 0);
    // The mouse is placed at the middle of its pixel, so row 0 from the top becomes 64 - 0.5.
    EXPECT_EQ(Input::GetMousePosition(), Vec2(3.5f, 63.5f));
}

TEST_F(WindowEvents, KeysTextAndTheApplicationsNewsArrive) {
    const Witness& witness = SceneObject::Create("witness").AddComponent<Witness>();
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F6}}});
    Push({.text = {.type = SDL_TEXTINPUT, .text = "字"}});
    // The repeated background event must give only one "pause".
    for (const Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_WILLENTERBACKGROUND, SDL_APP_LOWMEMORY,
                              SDL_APP_DIDENTERFOREGROUND, SDL_QUIT})
        Push({.type = type});
    Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::F6));
    ASSERT_EQ(Input::GetKeystrokes().size(), 2u);
    EXPECT_EQ(Input::GetKeystrokes()[1].text, "字");
    EXPECT_EQ(witness.heard, "pause memory resume ");
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
} // namespace vantor::engine
