/*
 * Builds live scene trees from parsed markup. Nodes and components are created from the top down
 * while each component is queued, and then the queue is bound in that same order, each field from
 * its matching attribute. Making an instance wakes the tree once binding is done, whereas checking
 * and inspecting destroy it unwoken. A mistake in either pass throws and takes the half-made tree
 * with it.
 */
#include "platform/scene/Template.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/Catalog.h"
#include "platform/scene/ComponentClasses.h"

namespace platform {
namespace {

// BuildNode reads these itself. A name added there must be added here too, or AddImpliedComponents
// goes looking for a component with such a field.
bool IsNodeAttribute(std::string_view name) {
    constexpr std::string_view Names[] = {"name", "active", "tag", "layer", "position", "rotation", "scale"};
    return std::ranges::find(Names, name) != std::end(Names);
}

// A component with a name stands for a node that carries it.
bool IsNode(const Element& element) {
    return element.name == "Node" || (element.Has("name") && ComponentClasses::Find(element.name));
}

}  // namespace

// Makes one instance: first the nodes and components, then their fields, which may point anywhere in the tree.
class Template::Builder {
public:
    explicit Builder(const std::shared_ptr<const Element>& declaration) : _declaration(declaration) {}

    SceneObject& Build(const Ref<SceneObject>& parent) {
        const Element& declaration = *_declaration;
        // A lone nameless component does not count, as it needs a node to sit on: the template
        // element is then the root itself, as it is with two children or none.
        const bool hasRoot = declaration.children.size() == 1 && IsNode(declaration.children.front());
        // An address that ends in "Shop.xml" gives the name "Shop".
        const std::string name = std::filesystem::path(declaration.GetOr<std::string>("address", "")).stem();
        SceneObject& root = *SceneObject::Create(declaration.GetOr("name", name), parent);
        try {
            BuildNode(hasRoot ? declaration.children.front() : declaration, root);
            for (const Pending& pending : _pending) Bind(pending, root);
        } catch (...) {
            // The root may hang under a live parent already, so it has to go before the error
            // leaves.
            root.Destroy();
            throw;
        }
        return root;
    }

private:
    struct Pending {
        Component* component;
        const ComponentClass* type;
        const Element* element;
        // For an implied component: the element's own class, which has first call on the attributes.
        const ComponentClass* shadowedBy;
    };

    void BuildNode(const Element& element, SceneObject& node) {
        node.SetName(element.GetOr("name", node.Name()));
        node.SetTag(element.GetOr<std::string>("tag", ""));
        if (const std::string* layer = element.Find("layer")) {
            node.SetLayer(*layer == "UI" ? UILayer : element.Get<int>("layer"));
        }
        node.SetLocalPosition(element.GetOr("position", Vector3(0)));
        node.SetLocalRotation(element.GetOr("rotation", NoRotation));
        node.SetLocalScale(element.GetOr("scale", Vector3(1)));
        node.SetActive(element.GetOr("active", true));

        const ComponentClass* own = ComponentClasses::Find(element.name);
        // Implied components come before the element's own, both on the node and in the queue, so
        // their fields are bound first. The children's follow.
        AddImpliedComponents(element, node, own);
        if (own) return AddComponent(element, node, *own);
        BuildChildren(element, node);
    }

    // Lets an element take a component's field as a plain attribute: the first implied class with
    // that field is attached, once however many of its fields are given, and Bind later collects
    // the values.
    void AddImpliedComponents(const Element& element, SceneObject& node, const ComponentClass* own) {
        std::vector<const ComponentClass*> added;
        for (const auto& [attribute, value] : element.attributes) {
            if (IsNodeAttribute(attribute) || (element.name == "Template" && attribute == "address")) continue;
            if (own && (attribute == "enabled" || own->HasField(attribute))) continue;
            const auto& implied = ComponentClasses::Implied();
            const auto type = std::ranges::find_if(implied, [&](auto* each) { return each->HasField(attribute); });
            if (type == implied.end()) {
                // Such a class is handed the whole element at the end of Bind, so the attribute
                // may be meant for its reader and is not refused.
                if (own && own->readContent) continue;
                element.Fail(fmt::format("has no attribute \"{}\"", attribute));
            }
            if (std::ranges::find(added, *type) != added.end()) continue;
            added.push_back(*type);
            _pending.push_back({&node.Attach((*type)->create()), *type, &element, own});
        }
    }

    void AddComponent(const Element& element, SceneObject& node, const ComponentClass& type) {
        Component& component = node.Attach(type.create());
        component.SetEnabled(element.GetOr("enabled", true));
        _pending.push_back({&component, &type, &element, nullptr});
        if (!type.readContent) BuildChildren(element, node);
    }

    void BuildChildren(const Element& element, SceneObject& node) {
        for (const Element& child : element.children) {
            // Must be asked first: a named component would also pass the next test, which puts it
            // on this node instead of on a child of its own.
            if (IsNode(child)) {
                BuildNode(child, *SceneObject::Create("", &node));
            } else if (const ComponentClass* type = ComponentClasses::Find(child.name)) {
                RefuseUnknownFields(child, *type);
                AddComponent(child, node, *type);
            } else if (const auto* handler = ComponentClasses::FindElement(child.name)) {
                (*handler)(node, child);
            } else if (child.name != "Template" && !child.IsForTools()) {
                child.Fail("is not a known component or piece");
            }
        }
    }

    static void RefuseUnknownFields(const Element& element, const ComponentClass& type) {
        for (const auto& [attribute, value] : element.attributes) {
            if (type.readContent || attribute == "enabled" || type.HasField(attribute)) continue;
            element.Fail(fmt::format("has no field \"{}\" (without a name it is not a node of its own)", attribute));
        }
    }

    // A field's binder runs even when no attribute was given, with a null value, so it is the
    // binder that decides what a missing value means.
    void Bind(const Pending& pending, SceneObject& root) const {
        const Element& element = *pending.element;
        for (const ComponentClass::Field& field : pending.type->fields) {
            const std::string* given = nullptr;
            for (const auto& [attribute, value] : element.attributes) {
                // On a node, "name" or "scale" belongs to the node even if a component has a field
                // so called; on a nameless component it goes to the field. With several matches
                // the last one wins.
                if (!NamesMatch(attribute, field.name) || (IsNodeAttribute(attribute) && IsNode(element))) continue;
                if (!pending.shadowedBy || !pending.shadowedBy->HasField(attribute)) given = &value;
            }
            try {
                Component& component = *pending.component;
                field.bind(component, FieldSource(_declaration, root, element, component.Node(), field.name, given));
            } catch (const Error& error) {
                element.Fail(fmt::format("{}: {}", field.name, error.what()));
            }
        }
        // Runs after this component's fields are bound, but components later in the queue are
        // still unbound.
        if (pending.type->readContent) pending.type->readContent(*pending.component, element);
    }

    // Refers to the caller's pointer, which must outlive the builder.
    const std::shared_ptr<const Element>& _declaration;
    std::vector<Pending> _pending;
};

Template::Template(std::shared_ptr<const Element> declaration) : _declaration(std::move(declaration)) {}

Asset<Template> Template::FromXml(std::string_view nodes) {
    const auto written = Element::ParseXml(fmt::format("<Content><Template>{}</Template></Content>", nodes), "text");
    return std::make_shared<Template>(std::make_shared<Element>(Assets::GetCatalog().Expand(written).front()));
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent, bool active) const {
    SceneObject& root = Builder(_declaration).Build(parent);
    // Before waking, so that the components wake under a root that is off already.
    if (!active) root.SetActive(false);
    root.WakeTree();
    if (parent) parent->NotifyChildrenChanged();
    return &root;
}

void Template::Inspect(const std::function<void(SceneObject&)>& look) const {
    const auto destroy = [](SceneObject* root) { root->Destroy(); };
    // The deleter drops the tree even if `look` throws, so `look` must not keep the object.
    look(*std::unique_ptr<SceneObject, decltype(destroy)>(&Builder(_declaration).Build(nullptr)));
}

void Template::Validate() const {
    Builder(_declaration).Build(nullptr).Destroy();
    const auto validateNested = [this](const auto& self, const Element& element) -> void {
        for (const Element& child : element.children) {
            // The pointer shares ownership of the whole declaration but points at the child, so
            // nothing is copied. The nested call searches for deeper templates itself.
            child.name == "Template" ? Template({_declaration, &child}).Validate() : self(self, child);
        }
    };
    validateNested(validateNested, *_declaration);
}

}  // namespace platform
