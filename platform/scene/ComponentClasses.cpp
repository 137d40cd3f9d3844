/*
 * Holds the registry of component classes and element handlers, and finds the nodes and templates
 * that a component's fields refer to. FieldSource takes the paths in a field's attribute, or
 * failing that the field's own name, and searches the tree for nodes that pass the caller's test.
 * NamesMatch decides on names throughout that search, while the registry looks classes up by their
 * name as given.
 */
#include "platform/scene/ComponentClasses.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Static.h"

namespace platform {
namespace {

struct Classes {
    OrderedMap<std::string, ComponentClass> components;
    OrderedMap<std::string, ComponentClasses::ElementHandler> elements;
    std::vector<const ComponentClass*> implied;
};

// Breadth first, so that a view's own "icon" wins over that of a row inside it.
template <class Test>
SceneObject* Nearest(SceneObject& from, Test test) {
    // The queue only grows, and each node's children are tested before any grandchild. The
    // starting node itself is never tested.
    std::vector<SceneObject*> queue{&from};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (int i = 0; i < queue[next]->ChildCount(); ++i) {
            SceneObject& child = queue[next]->Child(i);
            if (test(child)) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Looks through all direct children before going deeper, then takes the first find branch by
// branch.
const Element* FindNestedTemplate(const Element& element, std::string_view name) {
    for (const Element& child : element.children) {
        if (child.name == "Template" && NamesMatch(child.GetOr<std::string>("name", ""), name)) return &child;
    }
    for (const Element& child : element.children) {
        if (const Element* found = FindNestedTemplate(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Ignores case and underscores, so "_iconLarge" matches "icon_large".
bool NamesMatch(std::string_view a, std::string_view b) {
    for (;; a.remove_prefix(1), b.remove_prefix(1)) {
        while (a.starts_with('_')) a.remove_prefix(1);
        while (b.starts_with('_')) b.remove_prefix(1);
        // Underscores at the end are already skipped, so names match only if both run out
        // together.
        if (a.empty() || b.empty()) return a.empty() && b.empty();
        if (std::tolower(static_cast<unsigned char>(a[0])) != std::tolower(static_cast<unsigned char>(b[0])))
            return false;
    }
}

// For "row/icon" the start must match "row" and "/icon" must lead from it to a node that fits. A
// "row" without a fitting end is passed over and the search goes on.
SceneObject& FieldSource::Resolve(std::string_view path, Test fits) const {
    const std::string_view first = path.substr(0, path.find('/')), rest = path.substr(first.size());
    const auto leadsThere = [&](SceneObject& node) {
        const Ref<SceneObject> end = node.Find(rest);
        return end && fits(*end);
    };
    const auto isStart = [&](SceneObject& node) { return NamesMatch(node.Name(), first) && leadsThere(node); };

    SceneObject* start = nullptr;
    if (first == ".") {
        if (leadsThere(_node)) start = &_node;
    } else {
        // Outward from the component, so that a field can name a sibling.
        for (SceneObject* scope = &_node; !start; scope = scope->Parent().Get()) {
            // An outer scope may itself be the start, the component's own node may not; "." is
            // there for that. After the scope come its descendants, nearest first.
            start = isStart(*scope) && scope != &_node ? scope : Nearest(*scope, isStart);
            // Names outside the root are out of reach.
            if (scope == &_root) break;
        }
    }
    if (!start) throw Error("no node \"{}\" of the right kind", path);
    return *start->Find(rest);
}

SceneObject* FieldSource::FindOne(Test fits, bool required) const {
    // An attribute that is present but empty answers null, even for a required field.
    if (_attribute) return _attribute->empty() ? nullptr : &Resolve(*_attribute, fits);
    SceneObject* found =
        Nearest(_node, [&](SceneObject& node) { return NamesMatch(node.Name(), _field) && fits(node); });
    if (!found && required) throw Error("not bound: no descendant of that name and kind");
    return found;
}

std::vector<SceneObject*> FieldSource::FindMany(Test fits) const {
    if (!_attribute) throw Error("not bound: it needs a list of nodes");
    std::vector<SceneObject*> nodes;
    for (const std::string_view path : SplitWords(*_attribute)) {
        if (!path.ends_with("/*")) {
            nodes.push_back(&Resolve(path, fits));
            continue;
        }
        SceneObject& parent = Resolve(path.substr(0, path.size() - 2), [](SceneObject&) { return true; });
        for (int i = 0; i < parent.ChildCount(); ++i) {
            if (fits(parent.Child(i))) nodes.push_back(&parent.Child(i));
        }
    }
    return nodes;
}

// A template inside the component's own element wins over one elsewhere in the declaration. The
// pointer made here shares ownership of the whole declaration while pointing at the nested
// element, so the tree lives as long as the template does.
Asset<Template> FieldSource::NestedTemplate() const {
    const Element* nested = FindNestedTemplate(_element, _field);
    if (!nested) nested = FindNestedTemplate(*_declaration, _field);
    return nested ? std::make_shared<Template>(std::shared_ptr<const Element>(_declaration, nested)) : nullptr;
}

bool ComponentClass::HasField(std::string_view attribute) const {
    return std::ranges::any_of(fields, [&](const Field& field) { return NamesMatch(field.name, attribute); });
}

void ComponentClasses::Add(const std::string& name, ComponentClass described) {
    if (!Static<Classes>().components.TryAdd(name, std::move(described))) {
        throw Error("The component class {} is registered twice", name);
    }
}

// The class has to be added beforehand, because its name is looked up now and the pointer kept.
void ComponentClasses::MarkImplied(const std::string& name) { Static<Classes>().implied.push_back(Find(name)); }

void ComponentClasses::AddElement(const std::string& name, ElementHandler handler) {
    // Unlike Add, a second handler of the same name replaces the first.
    Static<Classes>().elements[name] = std::move(handler);
}

const ComponentClass* ComponentClasses::Find(const std::string& name) {
    return Static<Classes>().components.Find(name);
}

const ComponentClasses::ElementHandler* ComponentClasses::FindElement(const std::string& name) {
    return Static<Classes>().elements.Find(name);
}

const std::vector<const ComponentClass*>& ComponentClasses::Implied() { return Static<Classes>().implied; }

}  // namespace platform
