#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

const std::string& TypeName(const std::type_info& type) {
    // Names are facts of the program, not of one run, so they outlive a restart.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        const std::string full = demangled ? demangled.get() : type.name();
        const std::size_t scope = full.rfind("::", full.find('<'));
        entry->second = scope == std::string::npos ? full : full.substr(scope + 2);
    }
    return entry->second;
}

}  // namespace platform
