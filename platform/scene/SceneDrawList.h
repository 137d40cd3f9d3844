// What one camera sees of the scene's models and particles: culled, coloured and sorted into batches for the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Shape.h"

namespace platform {

class Camera;
class MeshRenderer;
class PaletteChain;
class ParticleSystem;
class SceneObject;
class Texture;
struct ModelView;

using PackedColor = std::array<uint8_t, 4>;
PackedColor Pack(const Color& color);

struct ShapeInstance {
    std::array<Vector4, 3> rows;  // of the matrix from the unit cube to the world
    Vector4 form;                 // rounding and taper
    PackedColor color;
    PackedColor checker;
    float tile;
    float glow;
};

enum class Surface : uint8_t { Solid, Chequered, Shadow, Translucent };  // in drawing order

struct ShapeBatch {
    Surface surface;
    ShapeKind kind;
    int detail;  // 0 for the smallest on screen
    std::vector<ShapeInstance> instances;
};

// A decal or a particle.
struct SceneQuad {
    const Texture* texture;
    Vector3 center;
    Vector3 right;  // half its width
    Vector3 up;     // half its height
    Color color;
};

class SceneDrawList {
public:
    static constexpr int DetailLevels = 4;

    SceneDrawList();

    void Build(const Camera& camera, Vector2 pixels);
    // One model on its own, wherever it stands and whether or not its root is active.
    void Build(SceneObject& model, const ModelView& view, Vector2 pixels);

    // The view with what it leaves open filled in, so that the model just fits a picture of these proportions.
    static ModelView Fitted(SceneObject& model, ModelView view, Vector2 pixels);

    const Matrix4& View() const { return _view; }
    const Matrix4& ViewProjection() const { return _viewProjection; }
    // In drawing order; most are empty.
    const std::vector<ShapeBatch>& Batches() const { return _batches; }
    // Far to near.
    const std::vector<SceneQuad>& Quads() const { return _quads; }
    size_t ShapeCount() const;

private:
    void Begin(const Matrix4& view, const Matrix4& projection, Vector2 pixels);
    void Add(const MeshRenderer& renderer, const Matrix4& toWorld);
    void Add(const Shape& shape, Matrix4 toWorld, const PaletteChain& palettes, float pixelsPerUnit);
    void Add(const ParticleSystem& particles);
    void SortQuads();
    bool Sees(Vector3 center, float radius) const;
    float PixelsPerUnit(Vector3 point) const;

    Matrix4 _view{1};
    Matrix4 _viewProjection{1};
    std::array<Vector4, 6> _planes{};
    float _pixelsPerUnit = 1;  // before the perspective divide
    std::vector<ShapeBatch> _batches;
    std::vector<SceneQuad> _quads;
};

}  // namespace platform
