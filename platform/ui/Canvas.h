// The root of a tree of UI nodes, laid over the screen or standing in the world. Inside another canvas it only gives
// its subtree a sorting order of its own.
#pragma once

#include <vector>

#include "platform/ui/UIElement.h"

namespace platform {

class Camera;
struct DrawList;

class Canvas : public UIElement {
public:
    // A screen canvas is at least this large, and grows along one axis to take the screen's shape.
    static constexpr Vector2 ReferenceSize{1080, 1920};

    // In the world a canvas faces the camera, takes its scale from its node, and is drawn over the models.
    bool worldSpace = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
    DESCRIBE(Canvas, (), worldSpace, overrideSorting, sortingOrder)

    // Puts a screen canvas in front of the camera, filling its view. Without one, world units are screen pixels.
    void SetCamera(Ref<Camera> camera);

    struct Entry {
        UIElement* element;
        const Canvas* root;
        CanvasState state;

        // Neither faded out by a group nor clipped away.
        bool IsVisible() const;
    };
    // The graphics and pointer targets in a camera's view, back to front; no camera means the canvases without one.
    static std::vector<Entry> Collect(const Camera* camera, bool showsPresses = false);
    // The same for all cameras in the order in which they are drawn.
    static std::vector<Entry> CollectAll();
    // Appends what the camera sees of all canvases.
    static void Draw(const Camera* camera, DrawList& list);

    // From a node's local space to screen pixels.
    static Matrix4 ToScreen(const SceneObject& node);

    void Affect(CanvasState& state) const override;

protected:
    void Awake() override;
    void Update() override { FitScreen(); }

private:
    bool IsRoot() const;
    bool IsSeenBy(const Camera* camera) const;
    Matrix4 RootToScreen(const Camera* camera) const;
    void FitScreen();

    Ref<Camera> _camera;
};

}  // namespace platform
