#include "framework/input/Variable.h"

namespace framework {

std::optional<std::int64_t> Payload::WholeNumber() const {
    const Variable* variable = _variable.get();
    if (const auto* number = dynamic_cast<const VarInt32*>(variable)) return number->Value;
    if (const auto* number = dynamic_cast<const VarUInt32*>(variable)) return number->Value;
    if (const auto* number = dynamic_cast<const TypedVariable<std::int64_t>*>(variable)) return number->Value;
    return std::nullopt;
}

void Payload::ThrowIsNot(const std::type_info& wanted) const {
    if (!_variable) throw Error("The payload is missing; a {} was expected", TypeName(wanted));
    throw Error("The payload is a {}; a {} was expected", TypeName(_variable->GetValue().type()), TypeName(wanted));
}

}  // namespace framework
