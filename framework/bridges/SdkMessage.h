// Reading the JSON payloads of the SDK's messages. Both throw when the member is missing.
#pragma once

#include "framework/Framework.h"
#include "platform/core/Json.h"

namespace framework {

inline JsonReader RequiredMember(const JsonReader& object, const char* name) {
    std::optional<JsonReader> found;
    object.ReadMember(name, [&found](JsonReader member) { found = std::move(member); });
    if (!found) throw Error("The SDK's message has no \"{}\"", name);
    return *found;
}

// The SDK sends numbers now as numbers, now as texts, so values are taken in their text form.
inline std::string MemberText(const JsonReader& object, const char* name) {
    const JsonReader member = RequiredMember(object, name);
    return member.IsString() ? member.AsString() : member.Dump();
}

}  // namespace framework
