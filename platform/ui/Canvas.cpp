/*
 * Turns the trees below the root canvases into one flat list of entries, each with its matrix to
 * the screen and the state inherited from above. Collect picks and sorts the roots for a camera,
 * Visit walks each tree, and Draw paints the visible graphics in list order, so later entries
 * cover earlier ones. Root canvases are either fitted to the screen or placed in the world, and
 * RootToScreen gives the starting matrix for both.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <ranges>

#include <glm/ext/matrix_transform.hpp>

#include "platform/core/RefList.h"
#include "platform/core/Static.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Painter.h"

namespace platform {
namespace {

constexpr float PlaneDistance = 100;
constexpr float WorldCullMargin = 0.5f;  // of the screen's size: a canvas's children may reach out of it
constexpr float CullMargin = 16;         // pixels: so may outlines and blurs

// Pixels for each canvas unit. If the screen is 2 times the reference width and 1.5 times its
// height, the result is 1.5 without a scaler, so that everything fits, and 1.75 with one that
// matches halfway.
float ScreenScale(const Canvas& root) {
    const Vector2 scale = Screen::Size() / Canvas::ReferenceSize;
    const auto* scaler = root.Node().FindComponent<CanvasScaler>();
    return scaler ? Lerp(scale.x, scale.y, scaler->matchWidthOrHeight) : std::min(scale.x, scale.y);
}

Matrix4 Placed(Vector2 position, Vector2 scale) {
    return glm::scale(glm::translate(Matrix4(1), Vector3(position, 0)), Vector3(scale, scale.y));
}

// Canvases work from local matrices: world positions are too coarse that far from the origin, where the UI camera
// stands.
Matrix4 LocalMatrix(const SceneObject& node) {
    Matrix4 matrix = glm::scale(glm::mat4_cast(node.LocalRotation()), node.LocalScale());
    matrix[3] = Vector4(node.LocalPosition(), 1);
    return matrix;
}

// Rectangles that merely touch do not overlap. The margin widens the first one on all sides, so
// even a single point can pass.
bool Overlap(const Rect& a, const Rect& b, Vector2 margin) {
    return glm::all(glm::lessThan(glm::max(a.min - margin, b.min), glm::min(a.max + margin, b.max)));
}

// Adds a node's entries before those of its children. The state comes by value, so what a node
// changes reaches its descendants but not its siblings.
void Visit(const SceneObject& node, const Canvas& root, CanvasState state, bool showsPresses,
           std::vector<Canvas::Entry>& entries) {
    const size_t first = entries.size();
    // By index: an element may yet add its rectangle.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        auto* element = dynamic_cast<UIElement*>(node.Components()[i].get());
        if (!element || !element->Enabled()) continue;
        element->Affect(state);
        if (showsPresses && state.pressScale != 1) {
            const float scale = std::exchange(state.pressScale, 1);
            // Scales about the rectangle's centre: with the centre at 100 and a scale of 0.93, the
            // shift of 7 plus 93 leaves it at 100. The scale is reset to 1 as it is read, since
            // the matrix now carries it and a second use would shrink the children twice.
            state.toScreen *= Placed(element->Rectangle().LocalRect().Center() * (1 - scale), Vector2(scale));
        }
        if (element->IsPointerTarget() || dynamic_cast<Graphic*>(element)) entries.push_back({element, &root, {}});
    }
    // Set only after all components have had their say, so a button that follows an image on the
    // same node still affects that image.
    for (size_t i = first; i < entries.size(); ++i) entries[i].state = state;

    // Kept aside because the loop overwrites the state's matrix for each child.
    const Matrix4 toScreen = state.toScreen;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const SceneObject& child = node.Child(i);
        if (!child.ActiveSelf()) continue;
        state.toScreen = toScreen * LocalMatrix(child);
        Visit(child, root, state, showsPresses, entries);
    }
}

}  // namespace

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    FitScreen();
}

std::vector<Canvas::Entry> Canvas::Collect(const Camera* camera, bool showsPresses) {
    // Layouts are settled first, as the matrices and rectangles gathered below depend on them.
    LayoutGroup::RebuildInvalid();
    const Rect screen{{0, 0}, Screen::Size()};
    std::vector<std::pair<float, Canvas*>> roots;  // with their distance from the camera
    Static<RefList<Canvas>>().ForEach([&](Canvas& canvas) {
        if (!canvas.IsActiveAndEnabled() || !canvas.IsSeenBy(camera) || !canvas.IsRoot()) return;
        // The camera can be used here because IsSeenBy has already turned away world canvases when
        // there is none.
        const float distance = canvas.worldSpace ? camera->WorldToScreenPoint(canvas.Node().Position()).z : 0;
        if (!canvas.worldSpace || distance <= camera->farClipPlane) roots.emplace_back(distance, &canvas);
    });
    // The farthest come first, so nearer canvases are drawn over them; screen canvases count as
    // distance 0. Equal distances keep the order of the list.
    std::ranges::stable_sort(roots, std::greater{}, &std::pair<float, Canvas*>::first);

    std::vector<Entry> entries;
    for (const auto& [distance, root] : roots) {
        const CanvasState state{.toScreen = root->RootToScreen(camera),
                                .clip = screen,
                                .pixelsPerUnit = root->worldSpace ? 1 : ScreenScale(*root),
                                .order = root->sortingOrder};
        const Vector2 origin(state.toScreen[3]);
        // Only the canvas's origin is tested, with half a screen to spare: on a screen 1000 pixels
        // wide it may lie between -500 and 1500.
        if (Overlap({origin, origin}, screen, screen.Size() * WorldCullMargin))
            Visit(root->Node(), *root, state, showsPresses, entries);
    }
    // The sort has to be stable: entries of the same order keep the sequence of distance and tree
    // found above.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.state.order; });
    return entries;
}

std::vector<Canvas::Entry> Canvas::CollectAll() {
    std::vector<Entry> entries;
    const auto append = [&](const Camera* camera) { std::ranges::move(Collect(camera), std::back_inserter(entries)); };
    for (const auto& camera : Camera::All()) append(&*camera);
    // Screen canvases without a camera match only null and so come last, after those of every
    // camera.
    append(nullptr);
    return entries;
}

bool Canvas::Entry::IsVisible() const {
    const Rect covered = Transformed(state.toScreen, element->Rectangle().LocalRect());
    return state.alpha > 0 && Overlap(covered, state.clip, Vector2(CullMargin));
}

void Canvas::Draw(const Camera* camera, DrawList& list) {
    for (Entry& entry : Collect(camera, true)) {
        auto* graphic = dynamic_cast<Graphic*>(entry.element);
        if (!graphic || !entry.IsVisible()) continue;
        // A graphic is grey by its own setting or by that of an element above it.
        entry.state.grey |= graphic->grey;
        Painter painter(list, entry.state);
        graphic->Paint(painter);
    }
}

// Climbs to the root canvas and multiplies the local matrices on the way back, as Visit does on
// its way down, but without the dip of pressed buttons. The first camera that sees the root
// decides. With no canvas above, the result is relative to the topmost node's parent space.
Matrix4 Canvas::ToScreen(const SceneObject& node) {
    if (const Canvas* canvas = node.FindComponent<Canvas>(); canvas && canvas->IsRoot()) {
        for (const auto& camera : Camera::All())
            if (canvas->IsSeenBy(&*camera)) return canvas->RootToScreen(&*camera);
        return canvas->RootToScreen(nullptr);
    }
    return node.Parent() ? ToScreen(*node.Parent()) * LocalMatrix(node) : LocalMatrix(node);
}

void Canvas::Affect(CanvasState& state) const {
    // The order passes down with the state, so it holds for everything below this canvas until
    // another one overrides it.
    if (overrideSorting) state.order = sortingOrder;
}

void Canvas::Awake() {
    Static<RefList<Canvas>>().Add(this);
    FitScreen();
}

bool Canvas::IsRoot() const {
    for (const SceneObject* node = Node().Parent().Get(); node; node = node->Parent().Get())
        if (node->FindComponent<Canvas>()) return false;
    return true;
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    // A screen canvas belongs to exactly one camera or, with none set, to the pass where the
    // camera is null.
    return worldSpace ? camera && camera->Sees(Node().Layer()) : camera == _camera.Get();
}

Matrix4 Canvas::RootToScreen(const Camera* camera) const {
    if (!worldSpace || !camera) return Placed(Screen::Size() / 2.0f, Vector2(ScreenScale(*this)));
    const Matrix4 world = Node().WorldMatrix();
    // The lengths of the matrix's first two columns are the world scale along x and y; rotation is
    // left out.
    const Vector2 scale(glm::length(Vector3(world[0])), glm::length(Vector3(world[1])));
    // An orthographic size is half the height in view: 1080 pixels at size 5 show 10 world units,
    // 108 pixels each.
    const float pixelsPerWorldUnit = Screen::Size().y / (2 * camera->orthographicSize);
    return Placed(Vector2(camera->WorldToScreenPoint(Vector3(world[3]))), scale * pixelsPerWorldUnit);
}

// Sizes a root screen canvas so that it covers the screen exactly: 2000 by 1000 pixels at a scale
// of 2 make 1000 by 500 units. Nested and world canvases keep their own size.
void Canvas::FitScreen() {
    if (worldSpace || !IsRoot()) return;
    const Vector2 size = Screen::Size() / ScreenScale(*this);
    if (Rectangle().Size() != size) Rectangle().SetSize(size);
    const Vector3 center = _camera ? _camera->Node().Position() + _camera->Node().Forward() * PlaneDistance
                                   : Vector3(Screen::Size() / 2.0f, 0);
    // Makes the canvas height fill the camera's view: at orthographic size 5 and 500 units high,
    // each unit is 10 / 500 = 0.02 in the world.
    const Vector3 scale(_camera ? 2 * _camera->orthographicSize / size.y : ScreenScale(*this));
    // Values are set only where they differ, so a repeated call with nothing changed leaves the
    // node untouched.
    if (Node().Position() != center) Node().SetPosition(center);
    if (Node().LocalScale() != scale) Node().SetLocalScale(scale);
}

}  // namespace platform
