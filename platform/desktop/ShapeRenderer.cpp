#include "platform/desktop/ShapeRenderer.h"

#include <cstddef>

#include "platform/desktop/ShapeGeometry.h"

namespace platform {
namespace {

// Light is worked out per vertex, which leaves a software renderer next to nothing to do per pixel.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 bulge;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 form;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 checker;
layout(location = 9) in vec2 tileAndGlow;
uniform mat4 viewProjection;
uniform vec3 toLight;
centroid out vec4 shaded; // else it is extrapolated beyond thin triangles, which sparkle
#if defined(CHEQUERED) || defined(SHADOW)
out vec2 place;
flat out vec4 detail;
#endif

const vec3 Shade = vec3(0.60, 0.60, 0.73);

void main() {
    vec3 p = position + bulge * form.xyz;
    vec3 n = normal / form.xyz;
    n.y += (1.0 - form.w) * dot(n.xz, p.xz);
    p.xz *= mix(1.0, form.w, p.y + 0.5);
    vec3 world = vec4(p, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);

#ifdef SHADOW
    shaded = vec4(color.rgb, 1.0) * color.a;
    place = p.xz / form.xz;
    detail = vec4(0.5 / form.xz - 1.0, 0.0, 0.0);
#else
    mat3 axes = transpose(mat3(rows));
    n = normalize(mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * n);
    // A face that looks straight up has exactly its own colour; upright ones darken a little towards the ground.
    vec3 light = mix(Shade, vec3(1.0), max(dot(n, toLight) + 0.3, 0.0) / 1.13);
    light *= 1.0 - 0.08 * (1.0 - abs(n.y)) * clamp(1.0 - world.y / 1.2, 0.0, 1.0);
    light = mix(light, vec3(1.0), tileAndGlow.y);
    shaded = vec4(min(color.rgb * light, 1.0), 1.0) * color.a;
#endif
#ifdef CHEQUERED
    place = (p.xz * 0.9999 + 0.5) * vec2(length(axes[0]), length(axes[2])) / tileAndGlow.x;
    detail = vec4(checker.rgb * light, 1.0);
#endif
})";

constexpr std::string_view FragmentShader = R"(
centroid in vec4 shaded;
#if defined(CHEQUERED) || defined(SHADOW)
in vec2 place;
flat in vec4 detail;
#endif
out vec4 result;

void main() {
#if defined(SHADOW)
    result = shaded * (1.0 - smoothstep(0.35, 1.0, length(max(abs(place) - detail.xy, 0.0))));
#elif defined(CHEQUERED)
    vec2 wave = abs(fract(place * 0.5 + 0.25) - 0.5) * 2.0 - 0.5;
    vec2 side = clamp(2.0 * wave / (fwidth(place) + 1e-5), -1.0, 1.0);
    result = mix(detail, shaded, 0.5 + 0.5 * side.x * side.y);
#else
    result = shaded;
#endif
})";

// In view space, so that a portrait is as well lit as the world: from above the viewer's left shoulder.
constexpr Vector3 ToLight{-0.2f, 0.32f, -0.926f};

}  // namespace

ShapeRenderer::Geometry::Geometry(ShapeKind kind, int detail, const gl::Buffer& instances) {
    const auto source = ShapeGeometry::Of(kind, detail);
    indexCount = static_cast<GLsizei>(source.indices.size());
    glBindVertexArray(layout);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, source.indices, GL_STATIC_DRAW);
    gl::Upload(GL_ARRAY_BUFFER, vertices, source.vertices, GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, normal));
    gl::SetAttribute(2, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, bulge));

    constexpr size_t Stride = sizeof(ShapeInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (int row = 0; row < 3; ++row)
        gl::SetAttribute(3 + row, 4, GL_FLOAT, Stride, offsetof(ShapeInstance, rows) + row * sizeof(Vector4), true);
    gl::SetAttribute(6, 4, GL_FLOAT, Stride, offsetof(ShapeInstance, form), true);
    gl::SetAttribute(7, 4, GL_UNSIGNED_BYTE, Stride, offsetof(ShapeInstance, color), true);
    gl::SetAttribute(8, 4, GL_UNSIGNED_BYTE, Stride, offsetof(ShapeInstance, checker), true);
    gl::SetAttribute(9, 2, GL_FLOAT, Stride, offsetof(ShapeInstance, tile), true);
}

ShapeRenderer::ShapeRenderer()
    : _plain(VertexShader, FragmentShader),
      _chequered(VertexShader, FragmentShader, "#define CHEQUERED"),
      _shadow(VertexShader, FragmentShader, "#define SHADOW") {}

const gl::Program& ShapeRenderer::ProgramFor(Surface surface) const {
    if (surface == Surface::Chequered) return _chequered;
    return surface == Surface::Shadow ? _shadow : _plain;
}

int ShapeRenderer::Draw(const SceneDrawList& list) {
    const Vector3 toLight = ToLight * glm::mat3(list.View());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    int calls = 0;
    for (const ShapeBatch& batch : list.Batches()) {
        if (batch.instances.empty()) continue;
        const bool opaque = batch.surface < Surface::Shadow;
        glDepthMask(opaque);
        opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);

        const gl::Program& program = ProgramFor(batch.surface);
        program.Use();
        glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &list.ViewProjection()[0][0]);
        glUniform3fv(program.Uniform("toLight"), 1, &toLight.x);

        const Geometry& geometry =
            _geometry.try_emplace({batch.kind, batch.detail}, batch.kind, batch.detail, _instances).first->second;
        glBindVertexArray(geometry.layout);
        gl::Upload(GL_ARRAY_BUFFER, _instances, batch.instances, GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, geometry.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        ++calls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return calls;
}

}  // namespace platform
