// The classes of one family (framework modules, save records) by name, in the order they were registered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Static.h"
#include "platform/core/TypeName.h"

namespace platform {

template <class Base>
class Registry {
public:
    template <std::derived_from<Base> T>
    static void Add(const std::string& name = TypeName<T>()) {
        const Factory create = []() -> std::unique_ptr<Base> { return std::unique_ptr<Base>(new T()); };
        if (!Factories().TryAdd(name, create)) throw Error("The class {} is registered twice", name);
    }

    static bool Contains(const std::string& name) { return Factories().contains(name); }

    // Null for an unknown name.
    static std::unique_ptr<Base> Create(const std::string& name) {
        const Factory* create = Factories().Find(name);
        return create ? (*create)() : nullptr;
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : Factories()) names.push_back(entry.first);
        return names;
    }

private:
    using Factory = std::unique_ptr<Base> (*)();
    static auto& Factories() { return Static<OrderedMap<std::string, Factory>>(); }
};

}  // namespace platform
