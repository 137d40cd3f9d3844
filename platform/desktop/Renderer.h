// Draws the scene with OpenGL ES 3.0: for each camera by depth its models, particles and canvases, then the overlay
// canvases. The context must be current for as long as the renderer lives; it needs no depth buffer or samples.
#pragma once

#include <filesystem>
#include <memory>

namespace platform {

struct Bitmap;

class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        size_t shapes = 0;
    };

    // Throws when the driver cannot do what is needed.
    Renderer();
    ~Renderer();

    // Draws a frame into the window, inside Screen::Viewport(). Gives up smooth edges when frames stay slow.
    void Draw();
    // Draws a frame of the screen's size, leaving the window alone.
    Bitmap Capture();
    // The same, into a PNG file. Throws when that cannot be written.
    void Capture(const std::filesystem::path& file);

    const Statistics& LastFrame() const;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> _pipeline;
    int _slowFrames = 0;
};

}  // namespace platform
