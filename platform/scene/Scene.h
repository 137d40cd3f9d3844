// The one tree of scene objects: finding things in it, replacing its contents, and driving its components.
#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Task.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Scene {
public:
    // Destroys every root that is not persistent and instantiates the template at "Scenes/<name>".
    static void Load(const std::string& name);
    // The same in the next frame.
    static Task<> LoadAsync(std::string name);
    static const std::string& ActiveName();
    // Raised with the scene's name once its objects have gone, and once the new ones are awake.
    static Signal<const std::string&>& Unloaded();
    static Signal<const std::string&>& Loaded();

    // The hidden parent of all roots, for walking the whole tree.
    static SceneObject& Root();

    // These see only active objects, in the order of the tree.
    // "name" or "name/child/grandchild", where the first name may be at any depth.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    template <class T>
    static Ref<T> FindComponent() {
        return Root().GetComponentInChildren<T>();
    }

private:
    friend class Component;
    friend class SceneObject;
    class State;

    // Puts a component that has become live for the first time on the frame's lists.
    static void Enlist(Component& component);
    static void FreeAtEndOfFrame(std::unique_ptr<Object> object);
};

}  // namespace platform
