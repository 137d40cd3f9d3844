// Everything that the XML files of the content declare: constants, pieces, and assets by address. It expands the macro
// layer of the markup (Let, Piece, Slot, Into, Repeat, Use, Folder, if and ${}), described in docs/content.md.
#pragma once

#include <filesystem>
#include <map>

#include "platform/assets/Element.h"
#include "platform/core/OrderedMap.h"

namespace platform {

class Catalog {
public:
    // Reads every XML file under the folder. They may use each other's pieces and constants in any order.
    void AddFolder(const std::filesystem::path& folder);
    void AddXml(std::string_view xml, std::string fileName);

    bool Contains(const std::string& address) const { return _assets.contains(address); }
    std::vector<std::string> Addresses() const;
    // The declarations of one kind, with their attributes but without their children.
    std::vector<Element> Heads(std::string_view elementName) const;
    // The fully expanded declaration of an asset; none for an unknown address.
    std::optional<Element> Find(const std::string& address) const;

    // Expands markup that is not part of any declaration.
    std::vector<Element> Expand(const std::vector<Element>& elements) const;

private:
    class Expander;
    struct Scope;
    // Kept as written until it is asked for: most assets are not needed at start, and some never.
    struct Declaration {
        Element element;
        std::shared_ptr<const Scope> scope;
    };

    void Add(std::vector<Element> declarations);

    std::map<std::string, std::string, std::less<>> _constants;
    OrderedMap<std::string, Element> _pieces;
    OrderedMap<std::string, Declaration> _assets;
};

}  // namespace platform
