// Classes by their full names, which order the modules and appear in messages.
#pragma once

#include <algorithm>

#include "framework/Framework.h"
#include "platform/core/Registry.h"

namespace framework::TypeUtility {

// "TnFramework.Timer" for a class of the framework; the game's classes go by their bare names.
std::string FullName(const std::type_info& type);

// The registered classes of a family, in ascending order.
template <class Base>
std::vector<std::string> GetTypeNames() {
    auto names = Registry<Base>::Names();
    std::ranges::sort(names);
    return names;
}

}  // namespace framework::TypeUtility
