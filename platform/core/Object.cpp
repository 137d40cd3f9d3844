/*
 * Reports the use of a null or dead Ref as an Error naming the pointer type less its last
 * character.
 */
#include "platform/core/Object.h"

#include "platform/core/Error.h"
#include "platform/core/TypeName.h"

namespace platform {

void ThrowNullReference(const std::type_info& pointerType) {
    const std::string& pointer = TypeName(pointerType);
    throw Error("Use of a null or destroyed {}", pointer.substr(0, pointer.size() - 1));
}

}  // namespace platform
