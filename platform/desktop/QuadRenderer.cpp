/*
 * Turns canvas draw lists and scene quads into batches of atlas-textured triangles, and draws such
 * batches with a single shader. Both constructors look up each texture's atlas region at the size
 * it will have on screen and store finished clip-space vertices, so the shader transforms nothing.
 * Draw then uploads a batch and issues one call for each run, which makes merging runs the way to
 * save draw calls.
 */
#include "platform/desktop/QuadRenderer.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "platform/desktop/Atlas.h"
#include "platform/ui/DrawList.h"

namespace platform {
namespace {

// The tint is premultiplied: red at half opacity becomes (0.5, 0, 0, 0.5), as the blend function
// set in Renderer.cpp expects. The locations must match the SetAttribute calls in the QuadRenderer
// constructor.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
out vec2 place;
out vec4 tint;
flat out float greyness;

void main() {
    gl_Position = position;
    place = uv;
    tint = vec4(color.rgb, 1.0) * color.a;
    greyness = grey;
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D atlas;
in vec2 place;
in vec4 tint;
flat in float greyness;
out vec4 result;

void main() {
    result = texture(atlas, place) * tint;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.30, 0.59, 0.11))), greyness);
})";

// Twice the triangle's area; the factor cancels out in the ratio taken below.
float Area(Vector2 a, Vector2 b, Vector2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

// Screen pixels per texture pixel, where the texture is least stretched: the corners of a sliced image.
float ScaleOnScreen(const Texture& texture, const DrawList& list, std::span<const uint32_t> indices) {
    float least = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawVertex &a = list.vertices[indices[i]], &b = list.vertices[indices[i + 1]],
                         &c = list.vertices[indices[i + 2]];
        const float pixels = Area(a.position, b.position, c.position);
        const float texels = Area(a.uv, b.uv, c.uv) * texture.Width() * texture.Height();
        // Slivers of hardly a pixel and triangles without texture area say nothing about the scale
        // and are passed over.
        if (pixels > 1 && texels > 0) least = std::min(least, pixels / texels);
    }
    // The ratio is one of areas, hence the root: 200 by 200 pixels showing 100 by 100 texels give
    // 4, a scale of 2. Zero means that no triangle counted.
    return std::isinf(least) ? 0 : std::sqrt(least);
}

bool Contains(glm::ivec4 outer, Vector4 inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.z >= inner.z && outer.w >= inner.w;
}

}  // namespace

QuadBatch::QuadBatch(const DrawList& canvas, Vector2 pixels, Atlas& atlas) : indices(canvas.indices) {
    // Vertices keep their places from the canvas, so its indices can be used as they are.
    vertices.resize(canvas.vertices.size());
    for (const DrawCommand& command : canvas.commands) {
        if (command.indexCount == 0) continue;
        const auto own = std::span(indices).subspan(command.firstIndex, command.indexCount);
        const Atlas::Region region =
            atlas.Find(command.texture, command.texture ? ScaleOnScreen(*command.texture, canvas, own) : 1);

        Vector2 low = pixels, high(0);
        for (uint32_t index : own) {
            const DrawVertex& vertex = canvas.vertices[index];
            // Maps 0..pixels to -1..1: x = 480 on a width of 1920 becomes -0.5. The atlas position
            // is stored in the vertex, so commands with different textures must not share one.
            vertices[index] = {Vector4(vertex.position / pixels * 2.0f - 1.0f, 0, 1), region.Map(vertex.uv),
                               Pack(vertex.color), command.grey ? 1.0f : 0.0f};
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }

        // What its clip does not cut may join a run under any scissor that does not cut it either.
        const auto onScreen = [&](Vector2 a, Vector2 b) {
            return glm::clamp(Vector4(a, b), Vector4(0), Vector4(pixels, pixels));
        };
        const Vector4 bounds = onScreen(low, high);
        const glm::ivec4 clip(glm::round(onScreen(command.clip.min, command.clip.max)));
        // Joining needs adjoining indices, since a run is one unbroken range. With a run under the
        // full 800 by 600 screen, a command clipped to x and y from 100 to 300 whose quad spans
        // 120 to 200 joins it, because neither scissor cuts the quad. The run keeps its own
        // scissor.
        Run* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->firstIndex + last->indexCount == command.firstIndex &&
            (last->scissor == clip || (Contains(clip, bounds) && Contains(last->scissor, bounds))))
            last->indexCount += command.indexCount;
        else
            runs.push_back({clip, command.firstIndex, command.indexCount});
    }
}

QuadBatch::QuadBatch(const SceneDrawList& scene, Vector2 pixels, Atlas& atlas) : behindModels(true) {
    for (const SceneQuad& quad : scene.Quads()) {
        const Vector4 center = scene.ViewProjection() * Vector4(quad.center, 1);
        // Directions have a w of 0, so the camera's position does not shift them.
        const Vector4 right = scene.ViewProjection() * Vector4(quad.right, 0);
        const Vector4 up = scene.ViewProjection() * Vector4(quad.up, 0);
        // The vector right is half the quad's width, and clip space is two units wide, so the
        // halves cancel: 0.25 at w = 1 on 800 pixels is 200 pixels across.
        const float across = glm::length(Vector2(right) * pixels) / center.w;
        const Atlas::Region region = atlas.Find(quad.texture, across / quad.texture->Width());

        const auto first = static_cast<uint32_t>(vertices.size());
        // Texture coordinates run downwards from the top left corner, hence the opposite sign for
        // up.
        for (Vector2 uv : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)})
            vertices.push_back(
                {center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), region.Map(uv), Pack(quad.color), 0});
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    if (!indices.empty()) runs.push_back({glm::ivec4(0, 0, pixels), 0, indices.size()});
}

QuadRenderer::QuadRenderer() : _program(VertexShader, FragmentShader) {
    using Vertex = QuadBatch::Vertex;
    // The vertex array records these attributes together with the buffer bound at each call, so
    // Draw only has to bind the array again.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, grey));
}

int QuadRenderer::Draw(const QuadBatch& batch, const Atlas& atlas) {
    if (batch.runs.empty()) return 0;
    _program.Use();
    atlas.Bind();
    glBindVertexArray(_layout);
    gl::Upload(GL_ARRAY_BUFFER, _vertices, batch.vertices, GL_STREAM_DRAW);
    // The index buffer binding belongs to the vertex array, which therefore has to be bound before
    // this.
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, batch.indices, GL_STREAM_DRAW);

    if (batch.behindModels) glEnable(GL_DEPTH_TEST);
    // Quads may be translucent, so they leave the depth buffer alone and blend in the order of
    // their indices.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const QuadBatch::Run& run : batch.runs) {
        const glm::ivec4 box = run.scissor;
        // A negative size is an error in OpenGL; a clip turned inside out becomes an empty box.
        glScissor(box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
    }
    // The scissor and the depth mask also limit glClear, so leaving them set would spoil the next
    // clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    return static_cast<int>(batch.runs.size());
}

}  // namespace platform
