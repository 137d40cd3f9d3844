/*
 * Turns a SceneDrawList into OpenGL calls. The constructor measures how many shapes a uniform
 * block holds and compiles that number into three programs. Each Draw lets Stage lay the instances
 * of all batches into one array, uploads it once, then binds block-sized ranges of it and draws as
 * many copies of the shape. Stage records one start for each batch in the list's order, and Draw
 * finds it by the same index. Geometry is built when a kind and detail first turn up and kept for
 * later frames.
 */
#include "platform/desktop/ShapeRenderer.h"

#include <fmt/format.h>

#include <bit>
#include <cstddef>
#include <numeric>

namespace platform {
namespace {

// Enough for a busy world in a few calls, and few enough that the repeated triangles stay small.
constexpr int MostShapesPerCall = 1024;
constexpr GLuint InstanceBlock = 0;

// The block's layout, std140, is that of ShapeInstance.
static_assert(sizeof(ShapeInstance) == 80 && offsetof(ShapeInstance, form) == 48 &&
              offsetof(ShapeInstance, color) == 64 && offsetof(ShapeInstance, glow) == 76);

// Light is worked out per vertex, which leaves a software renderer next to nothing to do per pixel.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 bulge;
struct Instance {
    mat3x4 rows;
    vec4 form;
    uint color;
    uint checker;
    float tile;
    float glow;
};
layout(std140) uniform Instances {
    Instance shapes[SHAPES];
};
uniform int verticesPerShape;
uniform mat4 viewProjection;
uniform vec3 toLight;
centroid out vec4 shaded; // else it is extrapolated beyond thin triangles, which sparkle
#if defined(CHEQUERED) || defined(SHADOW)
out vec2 place;
flat out vec4 detail;
#endif

const vec3 Shade = vec3(0.60, 0.60, 0.73);

vec4 Unpack(uint bytes) { return vec4(uvec4(bytes, bytes >> 8, bytes >> 16, bytes >> 24) & 0xFFu) * (1.0 / 255.0); }

void main() {
    Instance shape = shapes[gl_VertexID / verticesPerShape];
    mat3x4 rows = shape.rows;
    vec4 form = shape.form;
    vec4 color = Unpack(shape.color);
    vec4 checker = Unpack(shape.checker);
    vec2 tileAndGlow = vec2(shape.tile, shape.glow);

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

// A shadow is full inside and fades to nothing at its edge: with form.x 0.1, place runs to 5 and
// detail.x is 4, so the length ends at 1. For chequers, wave crosses zero at each whole number,
// and dividing by fwidth blends over about a pixel; equal signs show the shape's colour, unequal
// ones the checker's. The 1e-5 prevents division by zero where place does not change.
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

int Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The fewest shapes that fill a whole number of the steps by which a bound block may start.
int StartStep() {
    // Limit gives 0 when the query fails, and a step of 0 would later be divided by. With an
    // alignment of 256 and 80 bytes to a shape, the gcd is 16 and the step 16 shapes: 1280 bytes,
    // five times 256.
    const int alignment = std::max(Limit(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT), 1);
    return alignment / std::gcd(alignment, static_cast<int>(sizeof(ShapeInstance)));
}

// A whole number of steps, so that each block of a long batch starts in step.
int ShapesPerBlock(int startStep) {
    const int fit =
        std::min(Limit(GL_MAX_UNIFORM_BLOCK_SIZE) / static_cast<int>(sizeof(ShapeInstance)), MostShapesPerCall);
    // A block of 16384 bytes fits 204 shapes; with a step of 16 that is cut to 192.
    return fit - fit % startStep;
}

std::string Defines(int shapesPerCall, std::string_view surface) {
    return fmt::format("#define SHAPES {}\n{}", shapesPerCall, surface);
}

}  // namespace

ShapeRenderer::Geometry::Geometry(ShapeKind kind, int detail) : shape(ShapeGeometry::Of(kind, detail)) {
    // Attributes remember the buffer bound to GL_ARRAY_BUFFER at this moment, and the layout keeps
    // its index buffer, so Reserve can fill both later without describing them again.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, normal));
    gl::SetAttribute(2, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, bulge));
}

void ShapeRenderer::Geometry::Reserve(int shapes, int most) {
    if (shapes <= copies) return;
    // Powers of two keep a slowly growing scene from rebuilding the buffers each time: 100 shapes
    // make 128 copies. The caller must not ask for more than most, or the copies fall short.
    copies = std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(shapes))), most);
    std::vector<ShapeVertex> repeatedVertices;
    std::vector<uint32_t> repeatedIndices;
    repeatedVertices.reserve(shape.vertices.size() * copies);
    repeatedIndices.reserve(shape.indices.size() * copies);
    for (int copy = 0; copy < copies; ++copy) {
        // Indices become 32-bit, as the copies can pass 65535 vertices. A box has 24, so copy 2
        // starts at 48, and the shader's gl_VertexID / verticesPerShape gives 2 for vertices 48 to
        // 71.
        const auto offset = static_cast<uint32_t>(repeatedVertices.size());
        repeatedVertices.insert(repeatedVertices.end(), shape.vertices.begin(), shape.vertices.end());
        for (const uint16_t index : shape.indices) repeatedIndices.push_back(offset + index);
    }
    // The layout holds the binding of its index buffer.
    glBindVertexArray(layout);
    gl::Upload(GL_ARRAY_BUFFER, vertices, repeatedVertices, GL_STATIC_DRAW);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, repeatedIndices, GL_STATIC_DRAW);
}

// Needs a current context. The members' order matters: the step decides the shapes per call, and
// that number is compiled into the programs.
ShapeRenderer::ShapeRenderer()
    : _startStep(StartStep()),
      _shapesPerCall(ShapesPerBlock(_startStep)),
      _plain(VertexShader, FragmentShader, Defines(_shapesPerCall, "")),
      _chequered(VertexShader, FragmentShader, Defines(_shapesPerCall, "#define CHEQUERED")),
      _shadow(VertexShader, FragmentShader, Defines(_shapesPerCall, "#define SHADOW")) {
    for (const gl::Program* program : {&_plain, &_chequered, &_shadow})
        program->BindUniformBlock("Instances", InstanceBlock);
}

const gl::Program& ShapeRenderer::ProgramFor(Surface surface) const {
    if (surface == Surface::Chequered) return _chequered;
    return surface == Surface::Shadow ? _shadow : _plain;
}

void ShapeRenderer::Stage(const SceneDrawList& list) {
    const auto step = static_cast<size_t>(_startStep);
    _staged.clear();
    _batchStarts.clear();
    for (const ShapeBatch& batch : list.Batches()) {
        _batchStarts.push_back(_staged.size());
        _staged.insert(_staged.end(), batch.instances.begin(), batch.instances.end());
        // Rounds up to a whole step: with a step of 16, batches of 20 and 5 start at 0 and 32. An
        // empty batch still gets a start, so that indices match the list's.
        _staged.resize((_staged.size() + step - 1) / step * step);
    }
    // A bound block must be backed in full, even where the last call reads no further.
    if (!_staged.empty()) _staged.resize(_staged.size() + _shapesPerCall);
}

int ShapeRenderer::Draw(const SceneDrawList& list) {
    Stage(list);
    if (_staged.empty()) return 0;
    gl::Upload(GL_UNIFORM_BUFFER, _instances, _staged, GL_STREAM_DRAW);

    // A vector on the left multiplies by the transpose, which for a view's rotation is the
    // inverse: the light goes from view space to world space, where the shader has its normals.
    const Vector3 toLight = ToLight * glm::mat3(list.View());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    int calls = 0;
    const auto& batches = list.Batches();
    for (size_t b = 0; b < batches.size(); ++b) {
        const ShapeBatch& batch = batches[b];
        if (batch.instances.empty()) continue;
        // Relies on Surface listing the opaque kinds before Shadow. The others are tested against
        // depth but do not write it, so they do not hide what is drawn after them.
        const bool opaque = batch.surface < Surface::Shadow;
        glDepthMask(opaque);
        opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);

        const gl::Program& program = ProgramFor(batch.surface);
        program.Use();
        glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &list.ViewProjection()[0][0]);
        glUniform3fv(program.Uniform("toLight"), 1, &toLight.x);

        Geometry& geometry = _geometry.try_emplace({batch.kind, batch.detail}, batch.kind, batch.detail).first->second;
        const auto shapes = static_cast<int>(batch.instances.size());
        geometry.Reserve(std::min(shapes, _shapesPerCall), _shapesPerCall);
        glBindVertexArray(geometry.layout);
        glUniform1i(program.Uniform("verticesPerShape"), static_cast<GLint>(geometry.shape.vertices.size()));
        // At 192 a call, 500 shapes take three calls, of 192, 192 and 116. Each start is a
        // multiple of the step, as glBindBufferRange demands of its offset.
        for (int first = 0; first < shapes; first += _shapesPerCall) {
            const int count = std::min(shapes - first, _shapesPerCall);
            glBindBufferRange(GL_UNIFORM_BUFFER, InstanceBlock, _instances,
                              static_cast<GLintptr>((_batchStarts[b] + first) * sizeof(ShapeInstance)),
                              static_cast<GLsizeiptr>(_shapesPerCall * sizeof(ShapeInstance)));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * geometry.shape.indices.size()), GL_UNSIGNED_INT,
                           nullptr);
            ++calls;
        }
    }
    // Depth writes go back on because glClear obeys this mask as well.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return calls;
}

}  // namespace platform
