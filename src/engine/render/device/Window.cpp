/*
 * Opens an SDL window with an OpenGL ES context and passes SDL's events on to the engine.
 * PumpEvents empties the queue, and HandleEvent sorts events into quitting, memory, pausing,
 * window changes and input. An invisible window uses SDL's offscreen driver and ignores window
 * events. Pause and focus are remembered, so the world hears of changes and not of repeats.
 */
#include "engine/render/device/Window.h"

#include "base/Error.h"
#include "base/Picture.h"
#include "base/Text.h"
#include "engine/render/device/WindowInput.h"
#include "engine/world/Application.h"
#include "engine/world/Screen.h"
#include "engine/world/World.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <utility>

namespace vantor::engine {
namespace {

/// The graphics driver keeps a few blocks for good. Unloading it would lose the pointers to them, and leak checkers
/// would report each one.
void KeepDriverLoaded() {
    // The names are copied first and opened after the walk, so that the loader is not called from
    // inside its own callback.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (Contains(library->dlpi_name, "_dri.so") || Contains(library->dlpi_name, "libEGL"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            // Zero keeps the walk going to the next library.
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD finds a library that is already loaded, and RTLD_NODELETE then keeps it until
    // the process ends.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Window::Window(bool visible) : mVisible(visible) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With both conversions off, a touch does not arrive a second time as a mouse event, nor a
    // click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The override priority wins over a driver named in the environment.
    if (!visible)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("cannot open the display: {}", SDL_GetError());
    // SDL may settle on the offscreen driver by itself, which would leave a visible window unseen.
    if (visible && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        Close();
        throw Error("cannot open a window: there is no display");
    }

    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window receives just a copy of the colors. Depth lives in the device's screen image.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    mWindow = SDL_CreateWindow("Vantor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::GetWidth(),
                               Screen::GetHeight(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    mContext = mWindow ? SDL_GL_CreateContext(mWindow) : nullptr;
    if (!mContext) {
        // Copied before Close, whose SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw Error("cannot start OpenGL ES 3: {}", reason);
    }
    SDL_GL_SetSwapInterval(0); // The engine's loop keeps the pace.
    KeepDriverLoaded();
}

Window::~Window() {
    Close();
}

// Undoes the constructor in reverse order, and copes with a start that failed before the window or
// context existed. It must run once per successful SDL_InitSubSystem, because SDL counts those
// calls.
void Window::Close() {
    if (mContext)
        SDL_GL_DeleteContext(mContext);
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Swap() {
    SDL_GL_SwapWindow(mWindow);
}

void Window::PumpEvents() {
    // SDL is told just when the setting changes. After the exchange mKeptAwake holds the new
    // value.
    if (std::exchange(mKeptAwake, Screen::NeverSleep) != Screen::NeverSleep)
        mKeptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    for (SDL_Event event; SDL_PollEvent(&event);)
        HandleEvent(event);
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_APP_LOWMEMORY: return World::SendLowMemory();
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_WINDOWEVENT: return mVisible ? HandleWindowEvent(event) : void();
    default: return PostInputEvent(event);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // At least one pixel each way, because the screen image takes this size and a texture
        // cannot be empty.
        return Screen::SetSize(Clamp(event.window.data1, 1, Picture::kMaxSide),
                               Clamp(event.window.data2, 1, Picture::kMaxSide));
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Input hears of each focus event, the world just of a real change.
        PostInputEvent(event);
        if (std::exchange(mFocused, focused) != focused)
            World::SendFocus(focused);
    }
    }
}

// Minimizing and going to the background can both ask for a pause, and the second request changes
// nothing.
void Window::SetPaused(bool paused) {
    if (std::exchange(mPaused, paused) != paused)
        World::SendPause(paused);
}

} // namespace vantor::engine
