#pragma once

struct SDL_Window;
union SDL_Event;

namespace vantor::engine {

/// The platform's window, or an invisible stand-in for one, with a current OpenGL ES 3 context. It starts at the
/// screen's size and keeps that up to date.
class Window {
public:
    /// Throws Error.
    explicit Window(bool visible);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsVisible() const { return mVisible; }
    void PumpEvents();
    void Swap();

private:
    void Close();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void SetPaused(bool paused);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    bool mVisible;
    bool mPaused = false;
    bool mFocused = true;
    bool mKeptAwake = false;
};

} // namespace vantor::engine
