// A named node of the scene: a transform, children and components. The scene owns it; everyone else holds a Ref.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

inline constexpr int DefaultLayer = 0;
inline constexpr int UILayer = 5;

enum class Include { ActiveOnly, Inactive };

class SceneObject final : public Object {
public:
    // A new object takes its parent's layer. Without a parent it is a root of the current scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    // Detaches the object and turns every Ref to it, its descendants and their components null at once. The memory
    // stays until the end of the frame, so a callback may destroy its own caller.
    void Destroy();
    // After that much game time.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    // Keeps a root object across scene loads.
    void MakePersistent() { _persistent = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneObject> Parent() const;
    // The object becomes the last child. It keeps its local transform unless `worldPositionStays`.
    void SetParent(Ref<SceneObject> parent, bool worldPositionStays = false);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    // A copy, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
    // True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    // The descendant at "child/grandchild", active or not.
    Ref<SceneObject> Find(std::string_view path);
    // The first descendant of that name at any depth, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name);
    std::string Path() const;

    // Calls visit(SceneObject&) for this object and its descendants, parents first. It must not change the hierarchy.
    template <class Visit>
    void ForEachInTree(Include include, Visit&& visit) {
        visit(*this);
        for (const auto& child : _children) {
            if (include == Include::Inactive || child->_activeSelf) child->ForEachInTree(include, visit);
        }
    }

    // Transform

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * platform::Forward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 target) { SetRotation(LookRotation(target - Position())); }

    const Matrix4& WorldMatrix() const;
    // Changes whenever WorldMatrix does, for those who cache what they derive from it.
    std::uint32_t TransformVersion() const;
    Vector3 TransformPoint(Vector3 local) const { return Vector3(WorldMatrix() * Vector4(local, 1)); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components

    // Awake, and OnEnable if the object is active, run inside the add.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        AddComponent(std::unique_ptr<Component>(component));
        return component;
    }
    Ref<Component> AddComponent(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    // The plain pointer, which also serves interfaces that are not components. Good until the end of the frame.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    // These three look at the object itself first.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* node = this; node; node = node->_parent) {
            if (T* found = node->FindComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) {
        T* found = nullptr;
        ForEachInTree(include, [&](SceneObject& node) { found = found ? found : node.FindComponent<T>(); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) {
        std::vector<Ref<T>> all;
        ForEachInTree(include, [&](SceneObject& node) {
            for (const auto& component : node._components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls OnMessage on every component of this object.
    void SendMessage(const std::string& name, const std::string& payload);

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void WakeTree();
    void RefreshActive();
    void MarkMoved();
    void NotifyChildrenChanged();
    // The components of the whole tree, parents first: what callbacks are run over, since they may change the tree.
    std::vector<Ref<Component>> ComponentsOfTree();

    std::string _name;
    std::string _tag;
    int _layer = DefaultLayer;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _dying = false;

    // Roots hang under one hidden object, which alone has no parent.
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition{0};
    Quaternion _localRotation = NoRotation;
    Vector3 _localScale{1};
    mutable Matrix4 _worldMatrix{1};
    mutable std::uint32_t _transformVersion = 0;
    mutable bool _moved = true;
};

}  // namespace platform
