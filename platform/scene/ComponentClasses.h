// The component classes that templates may name, and how their described fields are filled from markup.
//
// A value is read from the attribute of the field's name. An Asset<T> is loaded from the address there; an
// Asset<Template> without one is the nested <Template name="field">. A Ref<T> is the node that the attribute names (a
// name, a path, or "." for the component's own; "" for none), or else the nearest descendant named like the field. A
// vector of Refs takes a list of those, where "node/*" stands for that node's children.
// Names match whatever their case and underscores: `_closeBtn` is "close_btn".
//
// A class with a member `void ReadContent(const Element&)` is handed its element, and owns that element's children.
#pragma once

#include <functional>

#include "platform/assets/Element.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Template.h"

namespace platform {

// What one field of one component is bound from.
class FieldSource {
public:
    FieldSource(const std::shared_ptr<const Element>& declaration, SceneObject& root, const Element& element,
                SceneObject& node, std::string_view field, const std::string* attribute)
        : _declaration(declaration),
          _root(root),
          _element(element),
          _node(node),
          _field(field),
          _attribute(attribute) {}

    template <class T>
    void Bind(T& value) const {
        if (_attribute) FromText(*_attribute, value);
    }

    template <class T>
    void Bind(Ref<T>& reference) const {
        reference = Cast<T>(FindOne(Fits<T>, true));
    }

    template <class T>
    void Bind(OptionalRef<T>& reference) const {
        reference = Cast<T>(FindOne(Fits<T>, false));
    }

    template <class T>
    void Bind(std::vector<Ref<T>>& references) const {
        for (SceneObject* node : FindMany(Fits<T>)) references.push_back(Cast<T>(node));
    }

    template <class T>
    void Bind(Asset<T>& asset) const {
        if (_attribute) {
            asset = _attribute->empty() ? nullptr : Assets::Load<T>(*_attribute);
        } else if constexpr (std::is_same_v<T, Template>) {
            asset = NestedTemplate();
        }
    }

    template <class T>
    void Bind(std::vector<Asset<T>>& assets) const {
        if (!_attribute) return;
        for (const auto& address : Parse<std::vector<std::string>>(*_attribute))
            assets.push_back(Assets::Load<T>(address));
    }

private:
    using Test = bool (*)(SceneObject&);

    template <class T>
    static Ref<T> Cast(SceneObject* node) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return node;
        } else {
            return node ? node->GetComponent<T>() : nullptr;
        }
    }
    template <class T>
    static bool Fits(SceneObject& node) {
        return static_cast<bool>(Cast<T>(&node));
    }

    SceneObject& Resolve(std::string_view path, Test fits) const;
    SceneObject* FindOne(Test fits, bool required) const;
    std::vector<SceneObject*> FindMany(Test fits) const;
    Asset<Template> NestedTemplate() const;

    const std::shared_ptr<const Element>& _declaration;
    SceneObject& _root;
    const Element& _element;
    SceneObject& _node;
    std::string_view _field;
    const std::string* _attribute;
};

struct ComponentClass {
    struct Field {
        std::string_view name;
        std::function<void(Component&, const FieldSource&)> bind;
    };

    bool HasField(std::string_view attribute) const;

    std::unique_ptr<Component> (*create)() = nullptr;
    void (*readContent)(Component&, const Element&) = nullptr;
    std::vector<Field> fields;
};

// Whether two names are the same but for case and underscores.
bool NamesMatch(std::string_view a, std::string_view b);

class ComponentClasses {
public:
    template <std::derived_from<Component>... Ts>
    static void Add() {
        (Add(TypeName<Ts>(), Describe<Ts>()), ...);
    }

    // A class whose fields may stand as attributes on any node, which then gets the component without naming it.
    template <std::derived_from<Component> T>
    static void AddImplied() {
        Add<T>();
        MarkImplied(TypeName<T>());
    }

    // An element that is neither a node nor a component but adds something to the node it stands in, as shapes do.
    // It runs before any component is awake; components that it adds wake at once.
    using ElementHandler = std::function<void(SceneObject&, const Element&)>;
    static void AddElement(const std::string& name, ElementHandler handler);

    static const ComponentClass* Find(const std::string& name);
    static const ElementHandler* FindElement(const std::string& name);
    static const std::vector<const ComponentClass*>& Implied();

private:
    template <class T>
    static ComponentClass Describe() {
        ComponentClass described;
        described.create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (requires(T& component, const Element& element) { component.ReadContent(element); }) {
            described.readContent = [](Component& component, const Element& element) {
                static_cast<T&>(component).ReadContent(element);
            };
        }
        ForEachField<T>([&]<class Value, class Owner>(const char* name, Value Owner::* field) {
            described.fields.push_back({name, Binder<Value, Owner>(field)});
        });
        return described;
    }

    // By the class that declares the field, so that derived classes share its instance.
    template <class Value, class Owner>
    static std::function<void(Component&, const FieldSource&)> Binder(Value Owner::* field) {
        return [field](Component& component, const FieldSource& source) {
            source.Bind(dynamic_cast<Owner&>(component).*field);
        };
    }

    static void Add(const std::string& name, ComponentClass described);
    static void MarkImplied(const std::string& name);
};

}  // namespace platform
