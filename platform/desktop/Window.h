// The desktop window with its OpenGL ES context, and the translation of its events into the game's input.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowSize {
    int width = 540;
    int height = 960;
};

// "540x960"
void FromText(std::string_view text, WindowSize& size);

class Window {
public:
    // Makes the context current. Throws an Error meant for the player when there is no display or no OpenGL ES 3.
    // Without a size it takes the default, or as much of it as the display has room for.
    explicit Window(std::optional<WindowSize> size);
    ~Window();

    // As in "en" or "zh_TW".
    static std::string SystemLanguage();
    static void OpenUrl(const std::string& url);

    // Feeds what has happened to `Input` and `Screen`, first waiting up to so long for something to happen.
    void PumpEvents(int waitMilliseconds = 0);
    void Present();

    bool IsClosed() const { return _closed; }
    bool IsMinimized() const;
    bool HasFocus() const;

private:
    // SDL's video subsystem, for as long as the window lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _closed = false;
};

}  // namespace platform
