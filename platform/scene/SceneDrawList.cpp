/*
 * Turns a camera's view of the scene, or a picture of a single model, into batches of shape
 * instances and a sorted list of quads. Both kinds of Build call Begin first, because culling and
 * the choice of detail depend on the planes and scale it derives from the matrices. Shapes that
 * are out of view or too small are then dropped, and the rest go to the batch for their surface,
 * kind and detail. Decals and particles become quads, which are sorted last.
 */
#include "platform/scene/SceneDrawList.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <limits>

#include "platform/assets/Sprite.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Palette.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// Translucent has to stay the last Surface, or the batches of those after it would be missing.
constexpr int SurfaceCount = static_cast<int>(Surface::Translucent) + 1;
// Decals are drawn as quads and have no batches, so the kinds that need one must come before
// Decal.
constexpr int KindCount = static_cast<int>(ShapeKind::Decal);
// Radii on screen, in pixels.
constexpr float SmallestVisible = 0.5f;
constexpr float SmallestRounding = 1.5f;
// Must ascend, as the level is found by binary search.
constexpr std::array<float, SceneDrawList::DetailLevels - 1> DetailThresholds{3, 10, 32};
constexpr float PictureMargin = 1.06f;

// The length of the longest axis. It bounds how much the matrix enlarges a radius when the scale
// is uneven, so that culling doesn't drop visible shapes. One root is enough, taken after the
// comparison.
float LargestScale(const Matrix4& m) {
    return std::sqrt(std::max({glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])}));
}

// The radius of the shape's most noticeable curve; 0 when it has none.
float CurveRadius(const Shape& shape, const Matrix4& m) {
    const Vector3 sides(glm::length(m[0]), glm::length(m[1]), glm::length(m[2]));
    switch (shape.kind) {
        case ShapeKind::RoundBox: return sides.x * shape.rounding.x;
        case ShapeKind::Ball: return std::max({sides.x, sides.y, sides.z}) / 2;
        case ShapeKind::Dome:
        case ShapeKind::Cylinder:
        case ShapeKind::Ring: return std::max(sides.x, sides.z) / 2;
        default: return 0;
    }
}

Surface SurfaceOf(const Shape& shape, const Color& color) {
    // The order of the tests matters: a shadow stays a shadow whatever its alpha, and a
    // see-through chequered shape counts as translucent.
    if (shape.kind == ShapeKind::Shadow) return Surface::Shadow;
    if (color.a < 1) return Surface::Translucent;
    return shape.tile > 0 ? Surface::Chequered : Surface::Solid;
}

struct PlacedMesh {
    const MeshRenderer* renderer;
    Matrix4 toModel;
};

Matrix4 Within(const Matrix4& parent, const SceneObject& node) {
    return glm::scale(glm::translate(parent, node.LocalPosition()) * glm::mat4_cast(node.LocalRotation()),
                      node.LocalScale());
}

void CollectMeshes(SceneObject& node, const Matrix4& toModel, std::vector<PlacedMesh>& meshes) {
    const auto renderer = node.GetComponent<MeshRenderer>();
    // A disabled renderer hides its own meshes only, while an inactive child cuts off everything
    // below it. The model's own active state isn't asked, so an inactive model can still be
    // pictured.
    if (renderer && renderer->Enabled()) meshes.push_back({&*renderer, toModel});
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) CollectMeshes(*child, Within(toModel, *child), meshes);
}

std::vector<PlacedMesh> MeshesOf(SceneObject& model) {
    std::vector<PlacedMesh> meshes;
    // Starts from the identity, so the model's own transform counts but those of its parents
    // don't: the picture is the same wherever the model stands.
    CollectMeshes(model, Within(Matrix4(1), model), meshes);
    return meshes;
}

// Inverted because turning the viewer one way is the same as turning the model the other way.
Matrix4 ViewMatrix(const ModelView& view) { return glm::mat4_cast(glm::inverse(Euler(view.rotation))); }

// Half the sides of the box that holds a shape with these axes.
Vector3 HalfExtent(ShapeKind kind, Vector3 x, Vector3 y, Vector3 z) {
    // Follows the form, since a box round every shape would be too large once turned. At 45
    // degrees about Z, a unit ball still reaches 0.5 along X, while a unit box reaches 0.71.
    switch (kind) {
        case ShapeKind::Ball: return glm::sqrt(x * x + y * y + z * z) / 2.0f;
        case ShapeKind::Dome:
        case ShapeKind::Cylinder:
        case ShapeKind::Ring:
        case ShapeKind::Shadow: return (glm::sqrt(x * x + z * z) + glm::abs(y)) / 2.0f;
        default: return (glm::abs(x) + glm::abs(y) + glm::abs(z)) / 2.0f;
    }
}

// The box, in view space, that holds the meshes.
std::pair<Vector3, Vector3> Extent(const std::vector<PlacedMesh>& meshes, const Matrix4& view) {
    // Starts inside out, so that the first shape sets both corners.
    Vector3 low(std::numeric_limits<float>::max()), high = -low;
    for (const auto& [renderer, toModel] : meshes) {
        for (const auto& mesh : renderer->meshes) {
            for (const Shape& shape : mesh->shapes) {
                const Matrix4 m = view * toModel * shape.transform;
                const Vector3 half = HalfExtent(shape.kind, m[0], m[1], m[2]);
                low = glm::min(low, Vector3(m[3]) - half);
                high = glm::max(high, Vector3(m[3]) + half);
            }
        }
    }
    // Still inside out when there were no shapes; a box from -1 to 1 then keeps the projection
    // finite.
    return low.x <= high.x ? std::pair(low, high) : std::pair(Vector3(-1), Vector3(1));
}

}  // namespace

PackedColor Pack(const Color& color) {
    // Adding 0.5 rounds to the nearest step, as the cast cuts off: 0.5 becomes 128 and 1 becomes
    // 255.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SceneDrawList::SceneDrawList() {
    // The nesting of these loops fixes each batch's position, which Add computes as (surface *
    // KindCount + kind) * DetailLevels + detail. Change both together.
    for (int surface = 0; surface < SurfaceCount; ++surface)
        for (int kind = 0; kind < KindCount; ++kind)
            for (int detail = 0; detail < DetailLevels; ++detail)
                _batches.push_back({Surface(surface), ShapeKind(kind), detail, {}});
}

void SceneDrawList::Build(const Camera& camera, Vector2 pixels) {
    Begin(camera.View(), camera.Projection(), pixels);
    const auto shown = [&](const Component& each) {
        return each.IsActiveAndEnabled() && camera.Sees(each.Node().Layer());
    };
    MeshRenderer::All().ForEach([&](const MeshRenderer& renderer) {
        if (renderer.seenByCameras && shown(renderer)) Add(renderer, renderer.Node().WorldMatrix());
    });
    ParticleSystem::All().ForEach([&](const ParticleSystem& particles) {
        if (!particles.flat && particles.IsPlaying() && shown(particles)) Add(particles);
    });
    SortQuads();
}

ModelView SceneDrawList::Fitted(SceneObject& model, ModelView view, Vector2 pixels) {
    const Matrix4 turn = ViewMatrix(view);
    const auto [low, high] = Extent(MeshesOf(model), turn);
    // A vector times a rotation matrix is turned by its inverse, which brings the middle from view
    // space back to the model's.
    if (!view.center) view.center = (low + high) / 2.0f * glm::mat3(turn);
    const Vector2 center = turn * Vector4(*view.center, 1);
    // Measured to the farther edge on each axis, so the model also fits round a given centre that
    // isn't its middle.
    const Vector2 reach = glm::max(Vector2(high) - center, center - Vector2(low));
    // The size is half the picture's height, so the width is converted by the picture's
    // proportions. A reach of 2 across and 0.5 up in 200 by 100 pixels gives max(0.5, 1) * 1.06 =
    // 1.06, which is 2.12 across.
    if (!view.size) view.size = std::max(reach.y, reach.x * pixels.y / pixels.x) * PictureMargin;
    return view;
}

void SceneDrawList::Build(SceneObject& model, const ModelView& view, Vector2 pixels) {
    const ModelView fitted = Fitted(model, view, pixels);
    const std::vector<PlacedMesh> meshes = MeshesOf(model);
    const Matrix4 turn = ViewMatrix(view);
    const auto [low, high] = Extent(meshes, turn);
    const Vector2 center = turn * Vector4(*fitted.center, 1);
    const Vector2 half = pixels / pixels.y * *fitted.size;
    Begin(turn,
          glm::orthoLH_NO(center.x - half.x, center.x + half.x, center.y - half.y, center.y + half.y, low.z - 1,
                          high.z + 1),
          pixels);
    for (const auto& [renderer, toModel] : meshes) Add(*renderer, toModel);
    SortQuads();
}

size_t SceneDrawList::ShapeCount() const {
    size_t count = 0;
    for (const ShapeBatch& batch : _batches) count += batch.instances.size();
    return count;
}

void SceneDrawList::Begin(const Matrix4& view, const Matrix4& projection, Vector2 pixels) {
    _view = view;
    _viewProjection = projection * view;
    // Pixels per unit where w is 1. An orthographic view has that everywhere; in perspective,
    // PixelsPerUnit divides by the point's w.
    _pixelsPerUnit = projection[1][1] * pixels.y / 2;
    for (int side = 0; side < 6; ++side) {
        const Vector4 plane =
            glm::row(_viewProjection, 3) + glm::row(_viewProjection, side / 2) * (side % 2 ? -1.0f : 1.0f);
        // Scaled to a normal of length 1, so that the dot product in Sees is a distance comparable
        // with a radius.
        _planes[side] = plane / glm::length(Vector3(plane));
    }
    // Only the instances are cleared; the batches must stay, as they are found by position.
    for (ShapeBatch& batch : _batches) batch.instances.clear();
    _quads.clear();
}

bool SceneDrawList::Sees(Vector3 center, float radius) const {
    // Errs towards seeing: a sphere outside near a corner of the view may pass, but one that
    // touches the view isn't dropped.
    return std::ranges::all_of(_planes, [&](const Vector4& p) { return glm::dot(Vector3(p), center) + p.w > -radius; });
}

float SceneDrawList::PixelsPerUnit(Vector3 point) const {
    // The lower limit avoids dividing by zero or a negative w for points at or behind the camera,
    // which then count as very close.
    return _pixelsPerUnit / std::max((_viewProjection * Vector4(point, 1)).w, 0.01f);
}

void SceneDrawList::Add(const MeshRenderer& renderer, const Matrix4& toWorld) {
    const float scale = LargestScale(toWorld);
    // Built when the first mesh proves visible, so a renderer out of view costs no walk up the
    // tree, and then shared by all its meshes.
    std::optional<PaletteChain> palettes;
    for (const auto& mesh : renderer.meshes) {
        const Vector3 center = toWorld * Vector4(mesh->center, 1);
        if (!Sees(center, mesh->radius * scale)) continue;
        if (!palettes) palettes.emplace(renderer.Node());

        // Measured once at the mesh's centre and used for all its shapes, near or far.
        const float pixelsPerUnit = PixelsPerUnit(center);
        for (const Shape& shape : mesh->shapes) {
            const float radius = shape.radius * scale;
            if (radius * pixelsPerUnit >= SmallestVisible && Sees(toWorld * shape.transform[3], radius))
                Add(shape, toWorld * shape.transform, *palettes, pixelsPerUnit);
        }
    }
}

void SceneDrawList::Add(const Shape& shape, Matrix4 m, const PaletteChain& palettes, float pixelsPerUnit) {
    const Color color = palettes.Resolve(shape.color);
    if (color.a <= 0) return;
    if (shape.kind == ShapeKind::Decal) {
        // Seen from +Z, the viewer's right is -X.
        _quads.push_back({shape.sprite->texture.get(), m[3], -m[0] / 2.0f, m[1] / 2.0f, color});
        return;
    }
    // Every solid is its own mirror image in X, so a mirrored one can be turned right side out again.
    if (glm::determinant(glm::mat3(m)) < 0) m[0] = -m[0];

    const float curve = CurveRadius(shape, m) * pixelsPerUnit;
    // Rounding too small to show is drawn as a plain box. From 0.25 of the side upwards the shape
    // stays a RoundBox however small it gets.
    const bool sharp = shape.kind == ShapeKind::RoundBox && curve < SmallestRounding && shape.rounding.x < 0.25f;
    const int kind = static_cast<int>(sharp ? ShapeKind::Box : shape.kind);
    // The number of thresholds below the curve: 2 pixels give level 0, 5 give 1, 20 give 2 and 40
    // give 3.
    const auto detail = std::ranges::lower_bound(DetailThresholds, curve) - DetailThresholds.begin();
    const int surface = static_cast<int>(SurfaceOf(shape, color));
    // Three rows are enough, because the fourth row of an affine matrix is 0 0 0 1.
    _batches[(surface * KindCount + kind) * DetailLevels + detail].instances.push_back({
        .rows = {glm::row(m, 0), glm::row(m, 1), glm::row(m, 2)},
        .form = Vector4(sharp ? Vector3(1) : shape.rounding, shape.taper),
        .color = Pack(color),
        .checker = shape.tile > 0 ? Pack(palettes.Resolve(shape.checker)) : PackedColor{},
        .tile = shape.tile,
        .glow = shape.glow ? 1.0f : 0.0f,
    });
}

void SceneDrawList::Add(const ParticleSystem& particles) {
    const Matrix4 toWorld = particles.Node().WorldMatrix();
    const float scale = LargestScale(toWorld);
    // Tests the whole spray by its reach before a single particle is computed.
    if (!Sees(toWorld[3], particles.Reach() * scale)) return;

    const Texture& texture = particles.ParticleTexture();
    const float aspect = static_cast<float>(texture.Width()) / texture.Height();
    // The rows of the view matrix are the camera's axes in world space; quads built on them face
    // the camera.
    const Vector3 right = glm::row(_view, 0), up = glm::row(_view, 1);
    for (const Particle& particle : particles.Particles()) {
        // Half the particle's side, turned by its angle; the two half axes below are built from it
        // at right angles.
        const Vector2 turn = Vector2(std::cos(particle.angle), std::sin(particle.angle)) * (particle.size * scale / 2);
        _quads.push_back({&texture, toWorld * Vector4(particle.position, 1), (right * turn.x + up * turn.y) * aspect,
                          up * turn.x - right * turn.y, particle.color});
    }
}

void SceneDrawList::SortQuads() {
    const Vector3 forward = glm::row(_view, 2);
    // The farthest comes first, so that nearer quads blend over it. The sort is stable, so quads
    // at equal depth keep the order in which they were added.
    std::ranges::stable_sort(_quads, std::greater{},
                             [&](const SceneQuad& quad) { return glm::dot(quad.center, forward); });
}

}  // namespace platform
