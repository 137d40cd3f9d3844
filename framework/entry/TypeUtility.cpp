#include "framework/entry/TypeUtility.h"

namespace framework::TypeUtility {

std::string FullName(const std::type_info& type) {
    // A mangled name spells its outermost namespace first, after its length.
    const bool isOurs = std::string_view(type.name()).starts_with("N9framework");
    return isOurs ? "TnFramework." + TypeName(type) : TypeName(type);
}

}  // namespace framework::TypeUtility
