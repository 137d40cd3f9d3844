/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on Input.
 * Video subsystem, window and context are made in that order, each needing the one before, and are
 * released backwards. PumpEvents first gives Screen the drawable size, then passes the queued
 * events one by one to Handle, which converts pointer positions from window units to pixels and
 * through Screen. A request to close only sets a flag for the caller to ask after.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Input.h"

namespace platform {
namespace {

constexpr const char* Title = "Quilbet";
constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;
// Of the display's usable height; the rest is for the title bar.
constexpr float DisplayShare = 0.92f;

// Needs the video subsystem to be running: before that SDL gives a null name, which a string_view
// cannot be made from.
bool IsHeadless() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

WindowSize DefaultSize() {
    const WindowSize wanted;
    SDL_Rect display;
    if (IsHeadless() || SDL_GetDisplayUsableBounds(0, &display) != 0) return wanted;
    const int height = std::min(wanted.height, static_cast<int>(static_cast<float>(display.h) * DisplayShare));
    // With 800 usable units of height the window gets 736, and 736 * 540 / 960 = 414 of width.
    // Multiplying first matters, as 540 / 960 is 0 in integers.
    return {height * wanted.width / wanted.height, height};
}

SDL_Window* OpenWindow(WindowSize size) {
    // SDL reads these attributes when it creates the window, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

WindowSize PixelSize(SDL_Window* window) {
    WindowSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

// The mouse is reported in the window's units, which on a dense display are larger than pixels.
Vector2 ScreenPoint(SDL_Window* window, int x, int y) {
    int width = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    // A window of 540 units with 1080 pixels across has a density of 2, so x = 100 becomes pixel
    // 200; y uses the same factor.
    const float density = static_cast<float>(PixelSize(window).width) / static_cast<float>(std::max(width, 1));
    return Screen::FromWindow(static_cast<float>(x) * density, static_cast<float>(y) * density);
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    // Only deleting repeats: a held back key must not close one view after another.
    if (event.repeat && event.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_F1: return Key::F1;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

void FromText(std::string_view text, WindowSize& size) {
    const auto side = [](std::string_view digits) {
        // 0 marks a side that is no number or out of range, which no accepted side can be.
        const int length = TryParseNumber<int>(digits).value_or(0);
        return length >= SmallestSide && length <= LargestSide ? length : 0;
    };
    const auto cross = text.find('x');
    // Without an x the height becomes 0 and the text is refused. The size is overwritten before
    // the check, so after an Error it no longer holds its former value.
    size = {side(text.substr(0, cross)), cross == text.npos ? 0 : side(text.substr(cross + 1))};
    if (size.width == 0 || size.height == 0)
        throw Error("\"{}\" is not a size such as 540x960, each side from {} to {}", text, SmallestSide, LargestSide);
}

Window::Video::Video() {
    // Hints go before the start of the subsystem. Without this one SDL would turn an interrupt
    // signal into a quit event; the click-through hint lets the click that focuses the window
    // reach the game as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, Title);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A small window has no business switching the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("No window can be opened: {}", SDL_GetError());

    // With no display SDL falls back to drawing for nobody, which is right only when it was asked for.
    if (IsHeadless() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A destructor does not run for an object whose constructor throws, so the subsystem is
        // shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("No window can be opened: there is no display");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(std::optional<WindowSize> size)
    : _window(OpenWindow(size ? *size : DefaultSize()), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A window that failed to open ends here too, as the context is then null.
    if (!_context) throw Error("The game needs OpenGL ES 3.0, which this system does not give: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(_window.get(), SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

std::string Window::SystemLanguage() {
    // The list comes in order of preference, so its first entry decides. One SDL_free releases all
    // of it, strings included.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return "en";
    return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} could not be opened: {}", url, SDL_GetError());
}

void Window::PumpEvents(int waitMilliseconds) {
    // Given a null event, SDL only waits and leaves what came in the queue, for the loop below.
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    SDL_PumpEvents();
    const auto [width, height] = PixelSize(_window.get());
    Screen::SetWindowSize(width, height);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    const auto at = [this](int x, int y) { return ScreenPoint(_window.get(), x, y); };
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_WINDOWEVENT:
            // The button will be let go where the game cannot see it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.PointerCancel();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held; hovering is not passed on.
            if (event.motion.state & SDL_BUTTON_LMASK) input.PointerMove(at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: input.Wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) input.PressKey(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key)) input.ReleaseKey(*key);
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        default: break;
    }
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool Window::HasFocus() const { return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS; }

}  // namespace platform
