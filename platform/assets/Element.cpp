/*
 * Turns an XML text into a tree of elements and looks up, changes and checks their attributes. The
 * reader converts the parsed document depth first and gives each element the shared file name and
 * its line. Fail puts both in front of its message, so an error found long after reading still
 * points at the markup. Attributes keep the order in which they were written.
 */
#include "platform/assets/Element.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {
namespace {

class XmlReader {
public:
    XmlReader(std::string_view xml, std::string fileName)
        : _xml(xml), _file(std::make_shared<const std::string>(std::move(fileName))) {}

    std::vector<Element> Read() {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(_xml.data(), _xml.size()); !result) {
            throw Error("{}:{}: {}", *_file, LineAt(result.offset), result.description());
        }
        // The root is just a wrapper: its name is not checked, and its own attributes and text are
        // dropped.
        return Convert(document.document_element()).children;
    }

private:
    Element Convert(const pugi::xml_node& node) {
        Element element;
        element.name = node.name();
        element.file = _file;
        element.line = LineAt(node.offset_debug());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // Find stops at the first match, so without this check a second value would be ignored
            // in silence.
            if (element.Has(attribute.name())) element.Fail(fmt::format("has \"{}\" twice", attribute.name()));
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child));
            } else {
                // Text before, between and after the children is joined into one string, which
                // does not tell where the children stood.
                element.text += child.value();
            }
        }
        return element;
    }

    // Nodes are met in document order, so the count goes on from the last one.
    int LineAt(std::ptrdiff_t offset) {
        // The count never goes back, so offsets have to be asked for in rising order. In a text
        // whose root is on the first line and its child on the next, one newline is passed before
        // the child, which gives 2.
        for (; _counted < std::min(offset, std::ssize(_xml)); ++_counted) _line += _xml[_counted] == '\n';
        return _line;
    }

    std::string_view _xml;
    std::shared_ptr<const std::string> _file;
    std::ptrdiff_t _counted = 0;
    int _line = 1;
};

}  // namespace

std::vector<Element> Element::ParseXml(std::string_view xml, std::string fileName) {
    return XmlReader(xml, std::move(fileName)).Read();
}

const std::string* Element::Find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

void Element::Set(std::string_view attribute, std::string value) {
    for (auto& [key, present] : attributes) {
        // Replaces the value in place, so the attribute keeps its position.
        if (key == attribute) return present.swap(value);
    }
    attributes.emplace_back(attribute, std::move(value));
}

void Element::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : attributes) {
        if (std::ranges::find(known, key) == known.end()) Fail(fmt::format("has no attribute \"{}\"", key));
    }
}

// An element built in code may have no file, and then shows "?".
std::string Element::Where() const { return fmt::format("{}:{}", file ? *file : "?", line); }

void Element::Fail(std::string_view message) const { throw Error("{}: <{}> {}", Where(), name, message); }

}  // namespace platform
