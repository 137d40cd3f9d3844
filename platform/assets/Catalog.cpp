/*
 * Reads declarations from XML and expands them into plain elements. Add stores constants and
 * pieces first and then walks the rest, recording each addressed element with its children
 * unexpanded and the scope it stood in. Find expands those children when the asset is asked for.
 * The Expander does both jobs: it resolves variables through a chain of scopes and replaces
 * pieces, slots, repeats and conditions by what they stand for.
 */
#include "platform/assets/Catalog.h"

#include <algorithm>
#include <set>

#include "platform/assets/Expression.h"
#include "platform/core/File.h"

namespace platform {

// The variables in force at one place. A piece sees its own parameters and the constants, not its caller's variables.
struct Catalog::Scope {
    // Null at the outermost scope, after which Lookup turns to the constants. Scopes are shared
    // because a recorded declaration keeps its own until Find needs it.
    std::shared_ptr<const Scope> outer;
    std::vector<std::pair<std::string, std::string>> variables;
    // What the caller of the enclosing piece handed in, by slot name.
    std::shared_ptr<const std::map<std::string, std::vector<Element>>> slots;
};

// Walks elements in one of two modes. With `_assets` it records addressed elements; without, it
// writes them out like others. `_folder` and `_depth` tell where the walk is.
class Catalog::Expander {
public:
    using ScopePtr = std::shared_ptr<const Scope>;
    using Elements = std::vector<Element>;

    // With `assets`, elements that have an address are recorded there in place of being expanded.
    explicit Expander(const Catalog& catalog, OrderedMap<std::string, Declaration>* assets = nullptr)
        : _catalog(catalog), _assets(assets) {}

    // A Let holds for the siblings after it and what lies inside them. `scope` is a copy of the
    // caller's pointer, so the change ends with this list.
    void ExpandAll(const Elements& elements, ScopePtr scope, Elements& out) {
        for (const Element& element : elements) {
            if (element.name != "Let") {
                Expand(element, scope, out);
            } else if (IsWanted(element, scope)) {
                // A new scope rather than a change to the old one, which declarations before the
                // Let may still hold.
                const auto inner = Nested(scope);
                for (const auto& [name, value] : element.attributes) {
                    // Filled against `inner` itself, so an attribute can use those written before
                    // it in the same Let.
                    if (name != "if") inner->variables.emplace_back(name, Fill(element, value, inner));
                }
                scope = inner;
            }
        }
    }

    void Expand(const Element& element, const ScopePtr& scope, Elements& out) {
        // Tested before anything else is worked out, so an unwanted element may refer to variables
        // that do not exist.
        if (!IsWanted(element, scope)) return;
        if (element.name == "Slot") return FillSlot(element, scope, out);

        // From here on the worked-out name counts, so a Use can turn into a Repeat or a piece.
        Element head = Head(element, scope);
        if (head.name == "Repeat") return Repeat(head, element.children, scope, out);
        if (head.name == "If") return ExpandAll(element.children, scope, out);
        if (head.name == "Folder") return Folder(head, element.children, scope, out);

        const Element* piece = _catalog._pieces.Find(head.name);
        // A piece wins over an address: its call is expanded, and the address travels to the
        // piece's first element unless the piece has a parameter of that name.
        if (!piece && _assets && head.Has("address")) return Declare(std::move(head), element, scope);
        // What is handed to a piece is content for its slots, whatever attributes it has.
        Expander(_catalog, piece ? nullptr : _assets)
            .WithDepth(_depth)
            .ExpandAll(element.children, scope, head.children);
        // The children were expanded in the caller's scope just above, so the slots receive
        // finished elements and see none of the piece's variables.
        if (piece) return Invoke(*piece, std::move(head), out);
        out.push_back(std::move(head));
    }

    std::string Fill(const Element& element, std::string_view text, const ScopePtr& scope) const {
        if (text.find("${") == text.npos) return std::string(text);
        try {
            // The scope may be null, in which case only constants are found.
            return Interpolate(text, [&](std::string_view name) { return Lookup(name, scope.get()); });
        } catch (const Error& error) {
            // Raised again through the element so that the message names the place in the content.
            element.Fail(error.what());
        }
    }

private:
    // The number of piece calls that may be nested; one more fails.
    static constexpr int MaxDepth = 64;

    Expander& WithDepth(int depth) {
        _depth = depth;
        return *this;
    }

    static std::shared_ptr<Scope> Nested(const ScopePtr& outer) {
        // Hands the slots on, so that a Slot under a Let or Repeat still finds what the piece's
        // caller gave.
        return std::make_shared<Scope>(Scope{outer, {}, outer ? outer->slots : nullptr});
    }

    // Inner scopes hide outer ones, and constants come last. The result points into the scope or
    // the catalogue and must not outlive them.
    const std::string* Lookup(std::string_view name, const Scope* scope) const {
        for (; scope; scope = scope->outer.get()) {
            for (const auto& [key, value] : scope->variables) {
                if (key == name) return &value;
            }
        }
        const auto constant = _catalog._constants.find(name);
        return constant == _catalog._constants.end() ? nullptr : &constant->second;
    }

    bool IsWanted(const Element& element, const ScopePtr& scope) const {
        const std::string* condition = element.Find("if");
        if (!condition) return true;
        // A bare condition is wrapped as an expression: count > 1 becomes ${count > 1}. One that
        // already contains ${ is filled as it stands.
        const bool isBare = condition->find("${") == std::string::npos;
        return IsTrue(Fill(element, isBare ? "${" + *condition + "}" : *condition, scope));
    }

    // The element with its attributes worked out and no children yet.
    Element Head(const Element& element, const ScopePtr& scope) const {
        Element head;
        head.name = element.name;
        head.file = element.file;
        head.line = element.line;
        head.text = Fill(element, element.text, scope);
        for (const auto& [name, value] : element.attributes) {
            // The `element` attribute of a Use gives the name and is not passed on as an
            // attribute.
            if (element.name == "Use" && name == "element") {
                head.name = Fill(element, value, scope);
            } else if (name != "if") {
                head.attributes.emplace_back(name, Fill(element, value, scope));
            }
        }
        return head;
    }

    void FillSlot(const Element& slot, const ScopePtr& scope, Elements& out) {
        if (!scope || !scope->slots) slot.Fail("stands outside a piece");
        const auto given = scope->slots->find(slot.GetOr<std::string>("name", ""));
        // Nothing was given for this slot, so its own children serve as the default, expanded with
        // the piece's variables.
        if (given == scope->slots->end()) return ExpandAll(slot.children, scope, out);
        // Copied, not moved: a Slot inside a Repeat, or two with the same name, need the content
        // more than once.
        out.insert(out.end(), given->second.begin(), given->second.end());
    }

    void Repeat(const Element& head, const Elements& body, const ScopePtr& scope, Elements& out) {
        head.AllowOnly({"count", "each", "from", "var", "index"});
        auto values = head.GetOr<std::vector<std::string>>("each", {});
        // `each` wins over `count`. Otherwise from 3 with count 2 gives the values 3 and 4, while
        // `index` still runs 0 and 1. A count of zero or less gives no rounds.
        if (!head.Has("each")) {
            const int from = head.GetOr("from", 0);
            for (int i = 0, count = head.Get<int>("count"); i < count; ++i) values.push_back(std::to_string(from + i));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            // One scope per round, so that a declaration recorded in the body keeps the values of
            // its own round.
            const auto inner = Nested(scope);
            inner->variables.emplace_back(head.GetOr<std::string>("var", "i"), values[i]);
            if (head.Has("index")) inner->variables.emplace_back(head.Get("index"), std::to_string(i));
            ExpandAll(body, inner, out);
        }
    }

    void Folder(const Element& head, const Elements& body, const ScopePtr& scope, Elements& out) {
        // Folders nest by prefix: Cards inside UI gives UI/Cards/. The old prefix is put back for
        // the siblings that follow.
        const std::string outer = std::exchange(_folder, _folder + head.Get("path") + "/");
        ExpandAll(body, scope, out);
        _folder = outer;
    }

    // The attributes are already worked out, but the children are stored as written. Together with
    // the scope that is all Find needs to expand them later.
    void Declare(Element head, const Element& written, const ScopePtr& scope) {
        const std::string address = _folder + head.Get("address");
        if (const Declaration* first = _assets->Find(address)) {
            head.Fail(fmt::format("\"{}\" is already declared at {}", address, first->element.Where()));
        }
        head.Set("address", address);
        head.children = written.children;
        _assets->TryAdd(address, {std::move(head), scope});
    }

    // Searches the piece's body as written, at every depth. A Slot without a name counts as the
    // empty name, which is where children outside an Into go.
    static void CollectSlotNames(const Element& element, std::set<std::string>& names) {
        if (element.name == "Slot") names.insert(element.GetOr<std::string>("name", ""));
        for (const Element& child : element.children) CollectSlotNames(child, names);
    }

    // Expands one call of a piece: binds the parameters, sorts the caller's children into slots,
    // puts what is left over on the first element of the body and expands the result.
    void Invoke(const Element& piece, Element call, Elements& out) {
        if (_depth == MaxDepth) call.Fail("uses itself without end");

        const auto scope = std::make_shared<Scope>();
        for (const auto& [name, fallback] : piece.attributes) {
            const std::string* given = call.Find(name);
            if (!given && fallback == "!") call.Fail(fmt::format("needs the attribute \"{}\"", name));
            // Parameters are bound in the order of the piece's attributes, so a default can use
            // those before it. `name` holds the piece's own name there, not a default, hence the
            // empty text when the call gives none.
            scope->variables.emplace_back(name, given ? *given : name == "name" ? "" : Fill(piece, fallback, scope));
        }

        // Attributes that are not parameters, and children that fit no slot, go to the piece's first element.
        Element rest;
        for (auto& [name, value] : call.attributes) {
            // The call's `name` is both a variable in the piece and an attribute for its first
            // element.
            if (name == "name" || !piece.Has(name)) rest.Set(name, std::move(value));
        }
        std::set<std::string> slotNames;
        if (!call.children.empty()) CollectSlotNames(piece, slotNames);
        const auto slots = std::make_shared<std::map<std::string, Elements>>();
        for (Element& child : call.children) {
            const std::string slot = child.name == "Into" ? child.Get("slot") : "";
            if (!slotNames.contains(slot)) {
                // An Into that fits no slot is handed on whole, so when the first element is
                // itself a call, that piece can still take it.
                rest.children.push_back(std::move(child));
            } else if (child.name == "Into") {
                // An Into without children still creates the entry, which leaves the slot empty in
                // place of its default.
                std::ranges::move(child.children, std::back_inserter((*slots)[slot]));
            } else {
                (*slots)[slot].push_back(std::move(child));
            }
        }
        // Set even when nothing was given: a null here is how FillSlot knows that it stands
        // outside a piece.
        scope->slots = slots;

        ++_depth;
        if (rest.attributes.empty() && rest.children.empty()) {
            ExpandAll(piece.children, scope, out);
        } else {
            ExpandAll(Merged(piece.children, std::move(rest), call), scope, out);
        }
        --_depth;
    }

    // Takes the body by value, since the piece in the catalogue has to stay as it was for the next
    // call.
    static Elements Merged(Elements body, Element rest, const Element& call) {
        // A Let produces no element, so the first element after any leading ones receives the
        // leftovers.
        const auto root = std::ranges::find_if(body, [](const Element& element) { return element.name != "Let"; });
        if (root == body.end()) call.Fail("has nothing to put its attributes and children on");
        for (auto& [name, value] : rest.attributes) root->Set(name, std::move(value));
        std::ranges::move(rest.children, std::back_inserter(root->children));
        // A mistake in what was handed over is the caller's.
        root->file = call.file;
        root->line = call.line;
        return body;
    }

    const Catalog& _catalog;
    OrderedMap<std::string, Declaration>* _assets;
    std::string _folder;
    int _depth = 0;
};

void Catalog::AddFolder(const std::filesystem::path& folder) {
    // A set sorts the paths, so the order of files, on which constants that use one another
    // depend, does not hang on the directory listing.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    std::vector<Element> declarations;
    for (const auto& file : files) {
        const std::string name = "content" / file.lexically_relative(folder);
        std::ranges::move(Element::ParseXml(ReadFile(file), name), std::back_inserter(declarations));
    }
    // Added in one go, so that an asset can use a piece from a file that sorts after its own.
    Add(std::move(declarations));
}

void Catalog::AddXml(std::string_view xml, std::string fileName) { Add(Element::ParseXml(xml, std::move(fileName))); }

// Two passes: constants and pieces first, then the other elements, which may therefore use pieces
// declared further down. A constant sees only those before it.
void Catalog::Add(std::vector<Element> declarations) {
    Expander expander(*this, &_assets);
    std::vector<Element> assets;
    for (Element& element : declarations) {
        if (element.name == "Let") {
            for (const auto& [name, value] : element.attributes) {
                const bool isNew = _constants.emplace(name, expander.Fill(element, value, nullptr)).second;
                if (!isNew) element.Fail(fmt::format("\"{}\" is already a constant", name));
            }
        } else if (element.name == "Piece") {
            const std::string name = element.Get("name");
            if (const Element* first = _pieces.Find(name)) {
                element.Fail(fmt::format("\"{}\" is already declared at {}", name, first->Where()));
            }
            // Stored unexpanded; its attributes and children are worked out anew for each call.
            _pieces.TryAdd(name, std::move(element));
        } else {
            assets.push_back(std::move(element));
        }
    }
    // With `_assets` set, addressed elements are recorded and not written out, so whatever arrives
    // here is neither a piece nor an asset.
    std::vector<Element> strays;
    expander.ExpandAll(assets, nullptr, strays);
    if (!strays.empty()) strays.front().Fail("is not a piece and has no address");
}

std::vector<std::string> Catalog::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& entry : _assets) addresses.push_back(entry.first);
    return addresses;
}

// Attributes were worked out when the asset was declared, so listing them expands nothing.
std::vector<Element> Catalog::Heads(std::string_view elementName) const {
    std::vector<Element> heads;
    for (const auto& [address, declaration] : _assets) {
        if (declaration.element.name == elementName) heads.emplace_back(declaration.element).children.clear();
    }
    return heads;
}

std::optional<Element> Catalog::Find(const std::string& address) const {
    const Declaration* declaration = _assets.Find(address);
    if (!declaration) return std::nullopt;
    Element element = declaration->element;
    // Takes the written children out, which leaves the element's own list empty to receive the
    // expanded ones.
    const auto written = std::exchange(element.children, {});
    // Uses the scope from the place of declaration, so a Let or Repeat around it still applies.
    // Without `_assets`, addressed elements inside stay as ordinary children.
    Expander(*this).ExpandAll(written, declaration->scope, element.children);
    return element;
}

// Works with constants and pieces only, and elements with an address come out as they are without
// being declared.
std::vector<Element> Catalog::Expand(const std::vector<Element>& elements) const {
    std::vector<Element> expanded;
    Expander(*this).ExpandAll(elements, nullptr, expanded);
    return expanded;
}

}  // namespace platform
