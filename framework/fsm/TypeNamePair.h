// A class and a name: the key of a state machine.
#pragma once

#include <string>
#include <typeindex>

#include "framework/entry/TypeUtility.h"

namespace framework {

class TypeNamePair {
public:
    explicit TypeNamePair(const std::type_info& type, std::string name = {}) : _type(&type), _name(std::move(name)) {}

    const std::type_info& Type() const { return *_type; }
    const std::string& Name() const { return _name; }
    void ResetType(const std::type_info& type, std::string name) { *this = TypeNamePair(type, std::move(name)); }
    std::string ToString() const { return TypeUtility::FullName(*_type) + (_name.empty() ? "" : "." + _name); }

    bool operator==(const TypeNamePair& other) const { return *_type == *other._type && _name == other._name; }

private:
    const std::type_info* _type;
    std::string _name;
};

}  // namespace framework

template <>
struct std::hash<framework::TypeNamePair> {
    std::size_t operator()(const framework::TypeNamePair& pair) const {
        return pair.Type().hash_code() ^ std::hash<std::string>()(pair.Name());
    }
};
