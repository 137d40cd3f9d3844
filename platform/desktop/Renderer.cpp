/*
 * Draws all cameras, their models, canvases and effects into an offscreen frame, which then goes
 * to the window or into a bitmap. Pipeline owns the OpenGL side and the atlas, and the atlas calls
 * back into it to paint models as pictures. Batches are built before a target is bound, because
 * that callback binds targets of its own. Renderer adds the watch on frame times and the way out
 * of the frame.
 */
#include "platform/desktop/Renderer.h"

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/SystemInfo.h"
#include "platform/desktop/Atlas.h"
#include "platform/desktop/EffectRenderer.h"
#include "platform/desktop/QuadRenderer.h"
#include "platform/desktop/ShapeRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"

namespace platform {
namespace {

constexpr int Samples = 4;
// About 34.5 ms, so a steady 30 frames a second, at 33.3 ms each, does not count as slow.
constexpr float SlowFrameTime = 1.0f / 29;
constexpr int ToleratedSlowFrames = 60;
constexpr Color Black{0, 0, 0, 1};
constexpr Color Transparent{0, 0, 0, 0};

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

class Renderer::Pipeline {
public:
    // For premultiplied colours: the source is added as it is, over what its alpha lets through.
    Pipeline() { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

    // Leaves the frame's target bound.
    const gl::RenderTarget& DrawFrame() {
        DrawCameras();
        // A full atlas spoils the pass, so it is emptied and everything is drawn again, this time
        // with room for just what the frame uses. There is no third pass.
        if (_atlas.Overflowed()) {
            _atlas.Clear();
            DrawCameras();
        }
        return _frame;
    }

    Statistics statistics;
    bool smooth = true;

private:
    void DrawCameras() {
        // Starting from zero keeps an abandoned first pass out of the numbers.
        statistics = {};
        _atlas.BeginFrame();
        const auto cameras = Camera::All();
        // Without a camera nothing else would clear the frame, and the canvases below would land
        // on the last picture.
        if (cameras.empty()) {
            BindFrame();
            Clear(Black);
        }
        for (const auto& camera : cameras) {
            DrawModels(*camera, camera == cameras.front());
            DrawCanvases(&*camera);
            // Follows the camera's own canvases, so the effect covers them; canvases without a
            // camera come last and stay clear of it.
            const auto effect = camera->Node().GetComponent<ImageEffect>();
            if (effect && effect->material) _effects.Apply(*effect->material, Screen::Width(), Screen::Height());
        }
        DrawCanvases(nullptr);
    }

    void DrawModels(const Camera& camera, bool isBase) {
        Animator::PoseVisible([&](Vector3 position) { return camera.Sees(position, Animator::Reach); });
        _scene.Build(camera, Screen::Size());
        const QuadBatch quads(_scene, Screen::Size(), _atlas);
        if (isBase) {
            (smooth ? _smoothFrame : _frame).Bind(Screen::Width(), Screen::Height());
            Clear(camera.backgroundColor);
            Draw(_scene, quads);
            if (smooth) _smoothFrame.CopyTo(_frame);
        } else if (_scene.ShapeCount() > 0 || !quads.runs.empty()) {
            BindFrame();
            glClear(GL_DEPTH_BUFFER_BIT);
            Draw(_scene, quads);
        }
    }

    void DrawCanvases(const Camera* camera) {
        _canvas.Clear();
        Canvas::Draw(camera, _canvas);
        const QuadBatch quads(_canvas, Screen::Size(), _atlas);
        BindFrame();
        statistics.drawCalls += _quads.Draw(quads, _atlas);
    }

    void PaintModel(const Texture::Model& model, int width, int height) {
        const Vector2 pixels(width, height);
        // A list of its own, because the atlas may call this while a batch is still being built
        // from _scene.
        SceneDrawList scene;
        model.visit([&](SceneObject& root) { scene.Build(root, model.view, pixels); });
        const QuadBatch quads(scene, pixels, _atlas);
        _smoothPicture.Bind(width, height);
        Clear(Transparent);
        Draw(scene, quads);
        _smoothPicture.CopyTo(_picture);
    }

    void Draw(const SceneDrawList& scene, const QuadBatch& quads) {
        statistics.shapes += scene.ShapeCount();
        statistics.drawCalls += _shapes.Draw(scene);
        statistics.drawCalls += _quads.Draw(quads, _atlas);
    }

    void BindFrame() { _frame.Bind(Screen::Width(), Screen::Height()); }

    ShapeRenderer _shapes;
    QuadRenderer _quads;
    EffectRenderer _effects;
    // The callback uses members that are constructed after the atlas, so it must not be called
    // from the constructor of Atlas.
    Atlas _atlas{[this](const Texture::Model& model, int width, int height) { PaintModel(model, width, height); }};
    gl::RenderTarget _smoothFrame{Samples};
    gl::RenderTarget _frame;
    gl::RenderTarget _smoothPicture{Samples};
    gl::RenderTarget _picture;
    SceneDrawList _scene;
    DrawList _canvas;
};

Renderer::Renderer() : _pipeline(std::make_unique<Pipeline>()) {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    SystemInfo& system = SystemInfo::Current();
    system.graphicsDevice = text(GL_RENDERER);
    system.graphicsVendor = text(GL_VENDOR);
    system.graphicsVersion = text(GL_VERSION);
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    // On a software renderer with few cores, smooth edges double the cost of a frame.
    _slowFrames = Clock::UnscaledDeltaTime() > SlowFrameTime ? _slowFrames + 1 : std::max(_slowFrames - 1, 0);
    // Fast frames count back down, so it takes 61 slow ones in a row from zero, or as many more
    // slow than fast. Nothing turns smoothing on again.
    if (_slowFrames > ToleratedSlowFrames) _pipeline->smooth = false;

    const gl::RenderTarget& frame = _pipeline->DrawFrame();
    const Screen::Area viewport = Screen::Viewport();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Blackens the whole window, so that no old picture remains around the viewport.
    Clear(Black);
    frame.CopyToWindow(viewport.x, viewport.y);
}

Bitmap Renderer::Capture() {
    _pipeline->DrawFrame();
    Bitmap bitmap(Screen::Width(), Screen::Height());
    // OpenGL counts rows from the bottom and the bitmap from the top: at a height of 720, row 0 is
    // read from row 719.
    for (int y = 0; y < bitmap.height; ++y)
        glReadPixels(0, bitmap.height - 1 - y, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.At(0, y));
    return bitmap;
}

void Renderer::Capture(const std::filesystem::path& file) { Capture().SavePng(file); }

// The reference shows the pipeline's live counters, which the next frame or capture resets.
const Renderer::Statistics& Renderer::LastFrame() const { return _pipeline->statistics; }

}  // namespace platform
