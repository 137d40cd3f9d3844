// Draws image effects: repaints the bound target through a material.
#pragma once

#include <map>

#include "platform/desktop/Gl.h"
#include "platform/scene/ImageEffect.h"

namespace platform {

class EffectRenderer {
public:
    void Apply(const Material& material, int width, int height);

private:
    std::map<std::string, gl::Program> _programs;
    gl::Texture _picture;
    gl::VertexArray _noAttributes;
};

}  // namespace platform
