/*
 * Keeps the tree of scene objects and runs its components from the application's frame phases. A
 * single State holds the root, the lists of components to call and the objects waiting to be
 * freed. A component enters through Enlist, is started in the next Update in which it is live, and
 * from then on receives the frame callbacks. Destroyed objects are handed over by FreeAtEndOfFrame
 * and deleted when the frame ends.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RefList.h"
#include "platform/core/Static.h"
#include "platform/scene/Template.h"

namespace platform {

class Scene::State : public Object {
public:
    State() {
        Application::Subscribe(FramePhase::Update, {this, &State::Update});
        Application::Subscribe(FramePhase::LateUpdate, {this, &State::LateUpdate});
        Application::Subscribe(FramePhase::EndOfFrame, {this, &State::FreeDestroyed});
        Application::PauseChanged().Add({this, &State::OnPause});
        Application::Stopping().Add({this, &State::DestroyAll});
    }

    void Unload() {
        for (const Ref<SceneObject>& object : root.Children()) {
            if (object && !object->_persistent) object->Destroy();
        }
        // The name is already empty while the handlers run; they get the old one as their
        // argument.
        if (!name.empty()) unloaded(std::exchange(name, {}));
    }

    SceneObject root{""};
    std::string name;
    Signal<const std::string&> unloaded;
    Signal<const std::string&> loaded;
    RefList<Component> unstarted;
    std::vector<std::unique_ptr<Object>> destroyed;

private:
    void Update() {
        unstarted.Filter([this](Component& component) {
            // Not live at the moment, so it waits in the list and is tried again in the next
            // frame.
            if (!component._live) return true;
            Guard([&] { component.Start(); });
            // Added to all three lists without asking which callbacks it has; Call drops it from
            // those it doesn't need.
            for (auto* list : {&_fixedUpdates, &_updates, &_lateUpdates}) list->Add(&component);
            return false;
        });
        // Time that doesn't fill a whole step is carried over. If the step were 0.02, a frame of
        // 0.05 would run two steps and leave 0.01 for the next.
        for (_fixedBacklog += Clock::DeltaTime(); _fixedBacklog >= Clock::FixedDeltaTime;) {
            _fixedBacklog -= Clock::FixedDeltaTime;
            Call(_fixedUpdates, &Component::FixedUpdate, &Component::_hasFixedUpdate);
        }
        Call(_updates, &Component::Update, &Component::_hasUpdate);
    }

    void LateUpdate() { Call(_lateUpdates, &Component::LateUpdate, &Component::_hasLateUpdate); }

    // The flag is read after the callback, so a change made during the call counts at once. A
    // component that isn't live is skipped, but keeps its place while its flag is set.
    static void Call(RefList<Component>& list, void (Component::*callback)(), bool Component::* overridden) {
        list.Filter([=](Component& component) {
            if (component._live) Guard([&] { (component.*callback)(); });
            return component.*overridden;
        });
    }

    void OnPause(bool paused) {
        for (const Ref<Component>& component : root.ComponentsOfTree()) {
            if (component && component->_live) Guard([&] { component->OnApplicationPause(paused); });
        }
    }

    // A destructor may destroy further objects.
    void FreeDestroyed() {
        while (!destroyed.empty()) std::exchange(destroyed, {}).clear();
    }

    // The newest first, since they were built on the older ones.
    void DestroyAll() {
        // Takes the roots that aren't persistent and raises the signal; the loop below then
        // destroys the persistent ones too.
        Unload();
        while (root.ChildCount() > 0) root.Child(root.ChildCount() - 1).Destroy();
        FreeDestroyed();
    }

    RefList<Component> _fixedUpdates;
    RefList<Component> _updates;
    RefList<Component> _lateUpdates;
    float _fixedBacklog = 0;
};

void Scene::Load(const std::string& name) {
    // Comes before Unload, so that if loading throws, the current scene is still whole.
    const auto contents = Assets::Load<Template>("Scenes/" + name);
    State& state = Static<State>();
    state.Unload();
    state.name = name;
    contents->Instantiate();
    state.loaded(name);
}

// The name is taken by value because the coroutine resumes a frame later, when the caller's string
// may be gone.
Task<> Scene::LoadAsync(std::string name) {
    co_await NextFrame();
    Load(name);
}

const std::string& Scene::ActiveName() { return Static<State>().name; }
Signal<const std::string&>& Scene::Unloaded() { return Static<State>().unloaded; }
Signal<const std::string&>& Scene::Loaded() { return Static<State>().loaded; }
SceneObject& Scene::Root() { return Static<State>().root; }

Ref<SceneObject> Scene::Find(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    Ref<SceneObject> found;
    Root().ForEachInTree(Include::ActiveOnly, [&](SceneObject& node) {
        // The root has no parent and is passed over, since it is no part of any path. Once
        // something is found, the remaining nodes are walked without effect.
        if (found || !node._parent || node.Name() != first) return;
        // For "Hud/Bar/Fill" the node named Hud is asked for "/Bar/Fill". If it has no such active
        // descendant, the search goes on to the next Hud.
        if (const auto end = node.Find(path.substr(first.size())); end && end->ActiveInHierarchy()) found = end;
    });
    return found;
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
    // Walks the whole tree even when the first node matches, so it costs as much as finding all.
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> all;
    Root().ForEachInTree(Include::ActiveOnly, [&](SceneObject& node) {
        if (node.Tag() == tag) all.emplace_back(&node);
    });
    return all;
}

void Scene::Enlist(Component& component) { Static<State>().unstarted.Add(&component); }

// Takes ownership but defers deletion, so code still running in this frame can finish with the
// object.
void Scene::FreeAtEndOfFrame(std::unique_ptr<Object> object) { Static<State>().destroyed.push_back(std::move(object)); }

}  // namespace platform
