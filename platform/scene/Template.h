// An asset from which trees of scene objects are made: a view, a model, a scene. The markup is in docs/content.md.
#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// In a described field: a reference that a template need not bind. A plain Ref must be bound.
template <class T>
struct OptionalRef : Ref<T> {
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

class Template : public AssetBase {
public:
    // `declaration` is a <Template> element. Its root is its one child if that is a node, or else the element itself.
    explicit Template(std::shared_ptr<const Element> declaration);
    // From markup in a text, which may use the catalogue's pieces: for tests and tools.
    static Asset<Template> FromXml(std::string_view nodes);

    // Builds the tree, binds its fields and then wakes its components, parents first. Throws an Error that names the
    // file and line of a mistake, and leaves nothing behind. With `active` false the root starts switched off.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr, bool active = true) const;
    // The same, giving the component of the root.
    template <class T>
    Ref<T> Instantiate(Ref<SceneObject> parent = nullptr, bool active = true) const {
        return Instantiate(std::move(parent), active)->GetComponent<T>();
    }
    // Builds and binds a tree and drops it again without waking it: what the content check does.
    void Validate() const;
    // Lends `look` such a tree, for pictures of models.
    void Inspect(const std::function<void(SceneObject&)>& look) const;

    const Element& Declaration() const { return *_declaration; }

private:
    class Builder;

    std::shared_ptr<const Element> _declaration;
};

}  // namespace platform
