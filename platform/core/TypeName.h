// Class names at run time, without their namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace platform {

const std::string& TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    return TypeName(typeid(T));
}

}  // namespace platform
