/*
 * Keeps the tree of scene nodes. A parent owns its children and components, while callers are
 * handed Refs that turn null on destruction. Moves within the tree go through Detach and Adopt,
 * after which the parents concerned are notified. Callbacks that may reshape the tree run over a
 * list of Refs taken beforehand, each checked before use. Transform setters only mark nodes as
 * moved, and WorldMatrix does the arithmetic when somebody asks.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/Task.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

Task<> DestroyLater(SceneObject& object, float seconds) {
    co_await WaitForSeconds(seconds);
    object.Destroy();
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T* item) {
    // The item must be in the list, since the place found is used as it is. Moving the pointer out
    // first leaves an empty one for erase to destroy, so the object itself survives.
    const auto place = std::ranges::find(list, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*place);
    list.erase(place);
    return extracted;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& owner = parent ? *parent : Scene::Root();
    auto* object = new SceneObject(std::move(name));
    object->_layer = owner._layer;
    // A new object is itself active and has no components yet, so copying the owner's flag is
    // enough and nothing needs a refresh.
    object->_activeInHierarchy = owner._activeInHierarchy;
    owner.Adopt(std::unique_ptr<SceneObject>(object));
    owner.NotifyChildrenChanged();
    return object;
}

void SceneObject::Destroy() {
    if (_dying || !IsAlive()) return;
    // Set before any callback runs, so that a callback destroying this same object again returns
    // at once.
    _dying = true;
    // The callbacks run while the tree is still whole. One of them may destroy components further
    // down the list, whose Refs are then null.
    for (const Ref<Component>& component : ComponentsOfTree()) {
        if (component) component->Retire();
    }
    // A callback may have destroyed an ancestor, which took this object along.
    if (!IsAlive()) return;

    // Walks the tree afresh and not the list above, so that whatever the callbacks added expires
    // as well.
    ForEachInTree(Include::Inactive, [](SceneObject& node) {
        node.Expire();
        node._activeInHierarchy = false;
        for (const auto& component : node._components) {
            component->_retired = true;
            component->_live = false;
            component->Expire();
        }
    });
    // Detach leaves _parent set, which is why the parent can still be notified on the next line.
    Scene::FreeAtEndOfFrame(Detach());
    _parent->NotifyChildrenChanged();
}

void SceneObject::DestroyAfter(float seconds) { DestroyLater(*this, seconds).Detach(); }

void SceneObject::DestroyChildren() {
    // Destroy takes the child out of _children, so the loop needs the copy.
    for (const Ref<SceneObject>& child : Children()) {
        if (child) child->Destroy();
    }
}

void SceneObject::SetLayerRecursively(int layer) {
    ForEachInTree(Include::Inactive, [layer](SceneObject& node) { node._layer = layer; });
}

void SceneObject::SetActive(bool active) {
    // The new value is stored even when the object is no longer alive; only its effects are
    // skipped.
    if (std::exchange(_activeSelf, active) == active || !IsAlive()) return;
    RefreshActive();
    _parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActive() {
    // Nothing changes for the tree when, say, an object is switched on under an inactive parent:
    // false == (true && false).
    if (_activeInHierarchy == (_activeSelf && _parent->_activeInHierarchy)) return;
    // All flags are settled, parents before children, before the first component is refreshed. A
    // callback therefore sees the whole subtree in its new state.
    ForEachInTree(Include::Inactive, [](SceneObject& node) {
        node._activeInHierarchy = node._activeSelf && node._parent->_activeInHierarchy;
    });
    for (const Ref<Component>& component : ComponentsOfTree()) {
        if (component) component->Refresh();
    }
}

// A root object hangs under the hidden one, which is reported as no parent.
Ref<SceneObject> SceneObject::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

void SceneObject::SetParent(Ref<SceneObject> parent, bool worldPositionStays) {
    SceneObject& owner = parent ? *parent : Scene::Root();
    if (&owner == _parent || !IsAlive()) return;
    // IsChildOf is true for the object itself too, so this also rejects an object as its own
    // parent. A cycle would make the walks up the tree endless.
    if (owner.IsChildOf(*this)) throw Error("{} cannot be placed under itself", Path());

    SceneObject& former = *_parent;
    // Must come before Detach and Adopt, because Position, Rotation and LossyScale still have to
    // go through the former parent.
    if (worldPositionStays) {
        _localPosition = owner.InverseTransformPoint(Position());
        _localRotation = glm::inverse(owner.Rotation()) * Rotation();
        // A world scale of 2 under an owner of scale 4 becomes a local 0.5. If the owner is flat
        // along some axis there is nothing to divide by, and the local scale stays as it was.
        if (const Vector3 scale = owner.LossyScale(); scale.x * scale.y * scale.z != 0)
            _localScale = LossyScale() / scale;
    }
    owner.Adopt(Detach());
    // Needed even if the local values are unchanged, since the world matrix now depends on another
    // parent.
    MarkMoved();
    RefreshActive();
    for (const Ref<Component>& component : ComponentsOfTree()) {
        if (component && component->_awake) Guard([&] { component->OnParentChanged(); });
    }
    former.NotifyChildrenChanged();
    owner.NotifyChildrenChanged();
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() { return Extract(_parent->_children, this); }

void SceneObject::NotifyChildrenChanged() {
    // Goes by index and reads the size each time, since a callback may add a component and make
    // the vector reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._awake && !component._retired) Guard([&] { component.OnChildrenChanged(); });
    }
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = _parent->_children;
    // The object is already out of the list, so the count is one lower. With three siblings
    // SetAsLastSibling passes 3, which is clamped to 2, the end of the remaining two.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->NotifyChildrenChanged();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* node = this;
    for (const std::string_view name : SplitWords(path, "/")) {
        // Takes the first child of that name and never turns back: "a/b" is not found if only a
        // second "a" holds a "b".
        const auto child = std::ranges::find_if(node->_children, [&](const auto& each) { return each->_name == name; });
        if (child == node->_children.end()) return nullptr;
        node = child->get();
    }
    return node;
}

// Goes depth first, so a match deep under an earlier child wins over a later direct child.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

// The descendants of a moved object are moved too, so the walk stops at one that is marked already.
void SceneObject::MarkMoved() {
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

const Matrix4& SceneObject::WorldMatrix() const {
    if (std::exchange(_moved, false)) {
        Matrix4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation equals multiplying by a scale matrix on the right: a
        // point is scaled, then turned, then moved.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = Vector4(_localPosition, 1);
        // Asking the parent clears its mark too, so an unmarked node never has a marked ancestor.
        // MarkMoved relies on that when it stops early.
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        ++_transformVersion;
    }
    return _worldMatrix;
}

std::uint32_t SceneObject::TransformVersion() const {
    // The version only grows when the matrix is recomputed, so a pending move has to be worked in
    // first. Several moves between two calls count as one.
    WorldMatrix();
    return _transformVersion;
}

Quaternion SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

// Multiplies axis by axis and ignores rotation, so it is exact only where no turned node sits
// under an unevenly scaled one.
Vector3 SceneObject::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

// Step by step and not by the inverse matrix, so that a scale of zero (a view about to pop open) gives no NaN.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    if (!_parent) return world;
    // Undoes the ancestors first, then this node's move, turn and scale. Unrotated at 1 with scale
    // 2, a parent-space 5 becomes (5 - 1) / 2 = 2.
    Vector3 local = glm::conjugate(_localRotation) * (_parent->InverseTransformPoint(world) - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void SceneObject::SetPosition(Vector3 position) { SetLocalPosition(_parent->InverseTransformPoint(position)); }

void SceneObject::SetRotation(Quaternion rotation) { SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation); }

void SceneObject::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw Error("A component was added to the destroyed object {}", _name);
    Component& added = Attach(std::move(component));
    // Wakes only once attached, so that callbacks find their node. The reference stays good if
    // they add more components, as the vector holds pointers.
    added.Wake();
    return &added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Release(Component& component) { Scene::FreeAtEndOfFrame(Extract(_components, &component)); }

void SceneObject::WakeTree() {
    for (const Ref<Component>& component : ComponentsOfTree()) {
        if (component) component->Wake();
    }
}

std::vector<Ref<Component>> SceneObject::ComponentsOfTree() {
    return GetComponentsInChildren<Component>(Include::Inactive);
}

void SceneObject::SendMessage(const std::string& name, const std::string& payload) {
    // Stops as soon as a handler has destroyed this object.
    for (std::size_t i = 0; i < _components.size() && IsAlive(); ++i) {
        Guard([&] { _components[i]->OnMessage(name, payload); });
    }
}

}  // namespace platform
