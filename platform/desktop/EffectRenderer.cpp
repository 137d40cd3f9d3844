/*
 * Copies the bound framebuffer into a texture, then draws over it with a triangle shaded by the
 * material. Programs are built on first use and kept by shader text.
 */
#include "platform/desktop/EffectRenderer.h"

namespace platform {
namespace {

// One triangle that covers the target.
constexpr std::string_view VertexShader = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

// Follows the material's text, which must define Shade from one colour to another.
constexpr std::string_view FragmentMain = R"(
uniform sampler2D picture;
out vec4 result;
void main() { result = vec4(Shade(texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb), 1.0); })";

}  // namespace

void EffectRenderer::Apply(const Material& material, int width, int height) {
    const std::string fragment = material.shader + std::string(FragmentMain);
    _programs.try_emplace(material.shader, VertexShader, fragment).first->second.Use();

    glBindTexture(GL_TEXTURE_2D, _picture);
    // The default filter needs mipmaps, and only level 0 is filled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, width, height, 0);
    glBindVertexArray(_noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform
