// An OpenGL ES 3.0 context that needs no window or display, current for as long as it lives: enough for captures.
#pragma once

namespace platform {

class OffscreenContext {
public:
    // Throws when the system offers none.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display;
    void* _context = nullptr;
};

}  // namespace platform
