// JSON to and from described classes, by field name. The library stays behind two thin handles, so that this header is
// cheap to include.
//
// Mapped: bool, numbers (64-bit ones exactly), enums (written as numbers, read from names too), strings, vectors,
// quaternions, optional, shared_ptr, vector, array, maps keyed by string, integer or enum, and described classes.
// A member that the text lacks keeps its value; one that the class lacks is ignored; one of the wrong kind throws.
// A class maps itself by hand with the members `void ReadJson(JsonReader)` and `void WriteJson(JsonWriter) const`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <utility>

#include "platform/core/Parse.h"

namespace platform {

// A value of a parsed document. Copies share the document.
class JsonReader {
public:
    static JsonReader Parse(std::string_view text);

    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    bool AsBool() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    std::string Dump() const;

    // An Error thrown by `read` gains the name or index of the place it came from. ReadMember skips an absent member.
    using Read = std::function<void(JsonReader)>;
    void ReadMember(const char* name, const Read& read) const;
    void ForEachElement(const Read& read) const;
    void ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const;

    template <class T>
    void To(T& value) const;
    template <class T>
    void Member(const char* name, T& value) const {
        ReadMember(name, [&value](JsonReader member) { member.To(value); });
    }

private:
    explicit JsonReader(std::shared_ptr<const nlohmann::ordered_json> value) : _value(std::move(value)) {}
    void Expect(bool fits, const char* kind) const;
    void ReadChild(const nlohmann::ordered_json& child, std::string_view place, const Read& read) const;

    std::shared_ptr<const nlohmann::ordered_json> _value;
};

// A value of a document being written, depth first: a handle is good until its parent gains another child.
class JsonWriter {
public:
    // Compact text, members in the order they were written.
    static std::string Write(const std::function<void(JsonWriter)>& write);

    void SetBool(bool value) const;
    void SetInt64(std::int64_t value) const;
    void SetUInt64(std::uint64_t value) const;
    void SetFloat(float value) const;
    void SetDouble(double value) const;
    void SetString(std::string_view value) const;
    void MakeArray() const;
    void MakeObject() const;
    JsonWriter Append() const;
    JsonWriter Member(const std::string& name) const;

    template <class T>
    void Set(const T& value) const;

private:
    explicit JsonWriter(nlohmann::ordered_json& value) : _value(&value) {}

    nlohmann::ordered_json* _value;
};

template <class T>
std::string ToJson(const T& value) {
    return JsonWriter::Write([&value](JsonWriter writer) { writer.Set(value); });
}

template <class T>
void FromJson(std::string_view text, T& value) {
    JsonReader::Parse(text).To(value);
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJson(text, value);
    return value;
}

namespace detail {

template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonNullable = requires(T value) {
    *value;
    value.reset();
};
template <class T>
concept JsonVector = requires { T::length(); };
inline constexpr const char* Axes[] = {"x", "y", "z", "w"};

template <class Vector>
auto& Axis(Vector& vector, int axis) {
    if constexpr (std::is_same_v<std::remove_const_t<Vector>, Quaternion>) {
        return axis == 0 ? vector.x : axis == 1 ? vector.y : axis == 2 ? vector.z : vector.w;
    } else {
        return vector[axis];
    }
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::int64_t>(key));
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

}  // namespace detail

template <class T>
void JsonReader::To(T& value) const {
    if constexpr (requires { value.ReadJson(*this); }) {
        value.ReadJson(*this);
    } else if constexpr (detail::JsonNullable<T>) {
        if (IsNull()) return value.reset();
        if constexpr (requires { value.emplace(); }) {
            To(value.emplace());
        } else {
            auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
            To(*made);
            value = std::move(made);
        }
    } else if (IsNull()) {
        return;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        if (IsString()) return FromText(AsString(), value);
        value = static_cast<T>(AsInt64());
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        value = AsUInt64();
    } else if constexpr (std::is_integral_v<T>) {
        Expect(std::in_range<T>(AsInt64()), "a number in range");
        value = static_cast<T>(AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = AsString();
    } else if constexpr (detail::JsonVector<T>) {
        if (IsObject()) {
            for (int axis = 0; axis < T::length(); ++axis) Member(detail::Axes[axis], detail::Axis(value, axis));
        } else {
            std::array<float, T::length()> axes{};
            To(axes);
            for (int axis = 0; axis < T::length(); ++axis) detail::Axis(value, axis) = axes[axis];
        }
    } else if constexpr (Described<T>) {
        Expect(IsObject(), "an object");
        ForEachField<T>([&](const char* name, auto field) { Member(name, value.*field); });
    } else if constexpr (detail::JsonMap<T>) {
        value.clear();
        ForEachMember([&value](const std::string& key, JsonReader member) {
            member.To(value[platform::Parse<typename T::key_type>(key)]);
        });
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        ForEachElement([&value](JsonReader element) {
            typename T::value_type item{};
            element.To(item);
            value.insert(value.end(), std::move(item));
        });
    } else {
        std::size_t count = 0;
        ForEachElement([&](JsonReader element) {
            Expect(count < value.size(), "a shorter array");
            element.To(value[count++]);
        });
    }
}

template <class T>
void JsonWriter::Set(const T& value) const {
    if constexpr (requires { value.WriteJson(*this); }) {
        value.WriteJson(*this);
    } else if constexpr (detail::JsonNullable<T>) {
        if (value) Set(*value);
    } else if constexpr (std::is_same_v<T, bool>) {
        SetBool(value);
    } else if constexpr (std::is_unsigned_v<T>) {
        SetUInt64(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        SetInt64(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        SetFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        SetDouble(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        SetString(value);
    } else if constexpr (detail::JsonVector<T>) {
        for (int axis = 0; axis < T::length(); ++axis) Member(detail::Axes[axis]).Set(detail::Axis(value, axis));
    } else if constexpr (Described<T>) {
        MakeObject();
        ForEachField<T>([&](const char* name, auto field) { Member(name).Set(value.*field); });
    } else if constexpr (detail::JsonMap<T>) {
        MakeObject();
        for (const auto& [key, member] : value) Member(detail::KeyText(key)).Set(member);
    } else {
        MakeArray();
        for (const typename T::value_type& element : value) Append().Set(element);
    }
}

}  // namespace platform
