// A behaviour attached to a scene object, with the callbacks of its life. What a callback throws is logged.
#pragma once

#include <string>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace platform {

class SceneObject;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The scene object that carries this component. Not yet there in a constructor: use Awake.
    SceneObject& Node() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    // Removes this component alone; Node().Destroy() removes the whole object.
    void DestroyComponent();

protected:
    // Creation: inside the add, active or not. In a template, once the whole tree stands and its fields are bound.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Before the first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // References into the dying tree are still good here, and null right after.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The node, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    // A child of the node came, went, changed place or was switched on or off.
    virtual void OnChildrenChanged() {}
    // A named message from the bridge.
    virtual void OnMessage(const std::string& /*name*/, const std::string& /*payload*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    // Called while active and enabled. A component that does not override one is asked once and never again, which is
    // why an override must not call these.
    virtual void FixedUpdate() { _hasFixedUpdate = false; }
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    void Wake();
    // Raises OnEnable or OnDisable if the state they report has changed.
    void Refresh();
    void Retire();

    SceneObject* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _enlisted = false;
    bool _retired = false;
    bool _hasFixedUpdate = true;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

}  // namespace platform
