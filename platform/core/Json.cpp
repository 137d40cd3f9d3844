/*
 * Wraps an ordered JSON tree for typed reading and writing. Parse puts the document under shared
 * ownership, and readers of its children share in it. A value of the wrong kind throws from
 * Expect, and each ReadChild on the way out prefixes its place to the message. Writers refer into
 * a document local to Write, so they must not be kept after its callback returns.
 */
#include "platform/core/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

using Document = nlohmann::ordered_json;

namespace {

// Broken UTF-8 in a text must not cost the player the record around it.
std::string Compact(const Document& document) {
    // The -1 keeps the text on one line, and false leaves non-ASCII characters unescaped.
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

JsonReader JsonReader::Parse(std::string_view text) {
    try {
        return JsonReader(std::make_shared<const Document>(Document::parse(text)));
    } catch (const Document::exception& error) {
        throw Error("Not JSON: {}", error.what());
    }
}

bool JsonReader::IsNull() const { return _value->is_null(); }
bool JsonReader::IsString() const { return _value->is_string(); }
bool JsonReader::IsArray() const { return _value->is_array(); }
bool JsonReader::IsObject() const { return _value->is_object(); }
std::string JsonReader::Dump() const { return Compact(*_value); }

void JsonReader::Expect(bool fits, const char* kind) const {
    // The found value is cut to 40 characters, so that a large object does not swamp the message.
    if (!fits) throw Error("expected {}, found {:.40}", kind, Dump());
}

bool JsonReader::AsBool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::int64_t JsonReader::AsInt64() const {
    // Integers skip the detour through double, which is exact only up to 2^53. Otherwise 3.0 is
    // accepted as 3, and 3.5 throws.
    if (_value->is_number_integer()) return _value->get<std::int64_t>();
    const double number = AsDouble();
    Expect(number == std::trunc(number), "a whole number");
    return ToInt<std::int64_t>(number);
}

std::uint64_t JsonReader::AsUInt64() const {
    // The parser stores integers without a minus sign as unsigned, so values beyond the range of
    // int64 are read here.
    if (_value->is_number_unsigned()) return _value->get<std::uint64_t>();
    Expect(AsInt64() >= 0, "a number that is not negative");
    return static_cast<std::uint64_t>(AsInt64());
}

double JsonReader::AsDouble() const {
    Expect(_value->is_number(), "a number");
    return _value->get<double>();
}

// The reference points into the document, so it is valid only while some reader keeps that alive.
const std::string& JsonReader::AsString() const {
    Expect(IsString(), "a text");
    return _value->get_ref<const std::string&>();
}

void JsonReader::ReadChild(const Document& child, std::string_view place, const Read& read) const {
    try {
        // The new pointer shares ownership of the whole document but points at the child, so
        // nothing is copied.
        read(JsonReader({_value, &child}));
    } catch (const Error& error) {
        // Nested calls build a path: a wrong type in element 2 of "notes" reads "notes: 2:
        // expected a number, found ...".
        throw Error("{}: {}", place, error.what());
    }
}

void JsonReader::ReadMember(const char* name, const Read& read) const {
    Expect(IsObject(), "an object");
    // For a missing member `read` is not called, so the caller's value stays as it was.
    if (const auto member = _value->find(name); member != _value->end()) ReadChild(*member, name, read);
}

void JsonReader::ForEachElement(const Read& read) const {
    Expect(IsArray(), "an array");
    for (std::size_t i = 0; i < _value->size(); ++i) ReadChild((*_value)[i], std::to_string(i), read);
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const {
    Expect(IsObject(), "an object");
    for (const auto& [name, member] : _value->get_ref<const Document::object_t&>()) {
        ReadChild(member, name, [&](JsonReader value) { read(name, std::move(value)); });
    }
}

std::string JsonWriter::Write(const std::function<void(JsonWriter)>& write) {
    Document document;
    write(JsonWriter(document));
    return Compact(document);
}

void JsonWriter::SetBool(bool value) const { *_value = value; }
void JsonWriter::SetInt64(std::int64_t value) const { *_value = value; }
void JsonWriter::SetUInt64(std::uint64_t value) const { *_value = value; }
// Through its shortest text, so that 0.1f is written as 0.1 and not as the double it widens to.
void JsonWriter::SetFloat(float value) const { SetDouble(platform::Parse<double>(fmt::to_string(value))); }
void JsonWriter::SetDouble(double value) const { *_value = value; }
void JsonWriter::SetString(std::string_view value) const { *_value = value; }
void JsonWriter::MakeArray() const { *_value = Document::array(); }
void JsonWriter::MakeObject() const { *_value = Document::object(); }
// Turns a null value into an array. Finish one element before appending the next, since growth can
// move the earlier ones.
JsonWriter JsonWriter::Append() const { return JsonWriter(_value->emplace_back()); }
// Creates the member if it is missing, and otherwise gives the existing one to be overwritten.
JsonWriter JsonWriter::Member(const std::string& name) const { return JsonWriter((*_value)[name]); }

}  // namespace platform
