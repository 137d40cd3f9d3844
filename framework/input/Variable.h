// Boxed values: the payloads of view events and the data of state machines.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "framework/Framework.h"
#include "framework/pool/ReferencePool.h"
#include "framework/util/StringUtil.h"
#include "platform/core/Error.h"
#include "platform/core/TypeName.h"

namespace framework {

class Variable : public IReference {
public:
    virtual const std::type_info& Type() const = 0;
    virtual std::any GetValue() const = 0;
    // Throws for a value of another type. No value stores none, in the kinds that can hold none.
    virtual void SetValue(const std::any& value) = 0;
    virtual std::string ToString() const = 0;
};

template <class T>
class TypedVariable final : public Variable {
public:
    explicit TypedVariable(T value = {}) : Value(std::move(value)) {}

    const std::type_info& Type() const override { return typeid(T); }
    std::any GetValue() const override { return Value; }
    void SetValue(const std::any& value) override {
        if constexpr (std::is_same_v<T, std::any>) {
            Value = value;
        } else {
            Value = IsNullable && !value.has_value() ? T{} : std::any_cast<T>(value);
        }
    }
    std::string ToString() const override {
        if constexpr (requires { StringUtil::ToString(Value); }) {
            return StringUtil::ToString(Value);
        } else if constexpr (std::is_same_v<T, std::any>) {
            return Value.has_value() ? TypeName(Value.type()) : "<Null>";
        } else if constexpr (IsNullable) {
            return Value ? TypeName<T>() : "<Null>";
        } else {
            return TypeName<T>();
        }
    }

    T Value;

private:
    static constexpr bool IsNullable = std::is_class_v<T> && std::is_constructible_v<bool, T>;
};

// The kinds that the game posts; VariableKinds.h has the others.
using VarBoolean = TypedVariable<bool>;
using VarInt32 = TypedVariable<std::int32_t>;
using VarUInt32 = TypedVariable<std::uint32_t>;
using VarObject = TypedVariable<std::any>;

// A pooled Variable or none, made from any copyable value. Whole numbers and enums can be read as any whole type; all
// else only as the very type that was put in (a text as std::string).
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}

    template <class T>
        requires(!std::is_same_v<T, Payload>)
    Payload(T value) {
        if constexpr (std::is_convertible_v<T, std::shared_ptr<Variable>>) {
            _variable = std::move(value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::uint32_t>) {
            _variable = Spawn<TypedVariable<T>>(value);
        } else if constexpr (IsWhole<T>) {
            using Whole = std::conditional_t<sizeof(T) <= sizeof(std::int32_t), std::int32_t, std::int64_t>;
            _variable = Spawn<TypedVariable<Whole>>(static_cast<Whole>(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            _variable = Spawn<VarObject>(std::any(std::string(value)));
        } else {
            _variable = Spawn<VarObject>(std::any(std::move(value)));
        }
    }

    explicit operator bool() const { return _variable != nullptr; }
    const std::shared_ptr<Variable>& GetVariable() const { return _variable; }

    // None when the payload is missing or holds something else.
    template <class T>
    std::optional<T> TryAs() const {
        const auto found = Find<T>();
        return found ? std::optional(static_cast<T>(*found)) : std::nullopt;
    }
    // Throws in those cases.
    template <class T>
    auto As() const -> std::conditional_t<std::is_class_v<T>, const T&, T> {
        const auto found = Find<T>();
        if (!found) ThrowIsNot(typeid(T));
        return static_cast<std::conditional_t<std::is_class_v<T>, const T&, T>>(*found);
    }

private:
    template <class T>
    static constexpr bool IsWhole = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

    template <class T>
    auto Find() const {
        if constexpr (IsWhole<T>) {
            return WholeNumber();
        } else {
            if (const auto* own = dynamic_cast<const TypedVariable<T>*>(_variable.get())) return &own->Value;
            const auto* object = dynamic_cast<const VarObject*>(_variable.get());
            return object ? std::any_cast<T>(&object->Value) : nullptr;
        }
    }
    std::optional<std::int64_t> WholeNumber() const;
    [[noreturn]] void ThrowIsNot(const std::type_info& wanted) const;

    std::shared_ptr<Variable> _variable;
};

}  // namespace framework
