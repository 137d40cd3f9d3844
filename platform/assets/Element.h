// A node of content markup, with the file and line it came from so that every error can name them.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Parse.h"

namespace platform {

struct Element {
    // The elements under the root of an XML text. Throws for malformed text.
    static std::vector<Element> ParseXml(std::string_view xml, std::string fileName);

    // Null when the attribute is absent.
    const std::string* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
    void Set(std::string_view attribute, std::string value);

    template <class T = std::string>
    T Get(std::string_view attribute) const {
        if (!Has(attribute)) Fail(fmt::format("needs the attribute \"{}\"", attribute));
        return GetOr<T>(attribute, T{});
    }

    template <class T>
    T GetOr(std::string_view attribute, T value) const {
        try {
            if (const std::string* given = Find(attribute)) FromText(*given, value);
        } catch (const Error& error) {
            Fail(fmt::format("{}: {}", attribute, error.what()));
        }
        return value;
    }

    // Fails on any attribute that is not listed, which catches misspellings.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    // A prefixed element such as <plan:Point> is for the content builder; the game passes over it.
    bool IsForTools() const { return name.find(':') != name.npos; }

    // "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    // What `make` gives for this element, worked out once and shared by every instance of its template.
    template <class Make>
    const auto& Cached(Make make) const {
        if (!cache.has_value()) cache = make();
        return std::any_cast<const decltype(make())&>(cache);
    }

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;
    mutable std::any cache;
};

}  // namespace platform
