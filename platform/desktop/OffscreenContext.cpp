/*
 * Creates an OpenGL ES context through EGL without any surface, makes it current on the calling
 * thread and releases it on destruction.
 */
#include "platform/desktop/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/core/Error.h"

namespace platform {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // If either step fails, _context stays null and the check below throws.
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        throw Error("No OpenGL ES 3.0 context is available (EGL error {:#x})", eglGetError());
}

// The display stays initialised: it belongs to the whole process.
OffscreenContext::~OffscreenContext() {
    // eglDestroyContext only marks a context that is still current, so it is released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

}  // namespace platform
