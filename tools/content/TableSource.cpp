/*
 * Parses a hand-written table, in which comments are allowed, and expands its shorthands
 * recursively: an object with "$rows" becomes an array or a keyed object, one with "$levels"
 * becomes an array by level, and other objects and arrays are walked member by member. The row
 * being expanded travels down the recursion, so that nested strings can take its columns and a
 * level list its length. A nested "$rows" starts afresh and does not see the outer row. Errors
 * gain the row's key and then the file name on their way out.
 */
#include "tools/content/TableSource.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Error.h"

namespace tools {
namespace {

using namespace platform;

using Json = nlohmann::ordered_json;

// dump() would keep the quotes around a string, which must not end up in a key or inside another
// text.
std::string PlainText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The readers below fall back to a default where a name is absent, so without this a misspelt name
// would pass unnoticed.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value] : object.items())
        if (std::ranges::find(names, name) == names.end())
            throw Error("\"{}\" is not one of {}", name, fmt::join(names, ", "));
}

// Replaces "{Column}" by that column's value, where the row has such a column.
std::string Substitute(std::string text, const Json& row) {
    // With n = 3, "Room{n}" becomes "Room3". A name that is no column stays as written, so a
    // run-time placeholder such as "{0}" survives.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto column = row.find(text.substr(open + 1, close - open - 1));
        if (column != row.end() && column->is_primitive()) text.replace(open, close - open + 1, PlainText(*column));
    }
    return text;
}

Json Expand(const Json& value, const Json& row);

// Computes from * times^index + plus * index and rounds it to a multiple of "round". From 100 with
// times 1.1 and round 5, index 2 gives 121, which is 24.2 steps, so 24 steps and 120. A whole step
// yields a JSON integer.
Json CurveValue(const Json& curve, int index) {
    const double step = curve.value("round", 1.0);
    if (step <= 0) throw Error("\"round\" must be positive");
    const double exact =
        curve.at("from").get<double>() * std::pow(curve.value("times", 1.0), index) + curve.value("plus", 0.0) * index;
    const double steps = std::round(exact / step);
    if (step == std::floor(step)) return std::llround(steps * step);
    return steps / (1 / step);  // 3 / 10 is 0.3, which 3 * 0.1 is not
}

Json ExpandLevels(const Json& curve, Json row) {
    AllowOnly(curve, {"$levels", "first", "each", "from", "times", "plus", "round"});
    const Json& levels = curve["$levels"];
    // The length is a number or the name of a column that holds one.
    const auto count = (levels.is_string() ? row.at(levels.get<std::string>()) : levels).get<std::size_t>();

    // The written values come first and the curve starts at index 0 after them, while "n" is the
    // place in the whole list: 3 levels with first [0], from 10 and plus 5 give 0, 10, 15, the
    // last two with n = 2 and 3. A longer "first" is not cut.
    Json values = curve.value("first", Json::array());
    for (int index = 0; values.size() < count; ++index) {
        row["n"] = values.size() + 1;
        values.push_back(curve.contains("each") ? Expand(curve["each"], row) : CurveValue(curve, index));
    }
    return values;
}

Json ExpandRows(const Json& list) {
    AllowOnly(list, {"$key", "$defaults", "$rows"});
    const std::string keyColumn = list.value("$key", "");
    const bool keyed = !keyColumn.empty();

    Json result = keyed ? Json::object() : Json::array();
    Json written = Json::object();  // rows before expansion, so that "$like" copies curves and not their values
    int number = 0;
    for (const Json& source : list["$rows"]) {
        std::string key = std::to_string(++number);
        try {
            if (keyed) key = PlainText(source.at(keyColumn));
            if (written.contains(key)) throw Error("the key is used twice");

            // A row copied by "$like" already holds the defaults. Only a row further up can be
            // named, by its key or, in a list without "$key", by its number from 1.
            Json row = source.contains("$like") ? written.at(PlainText(source["$like"]))
                                                : list.value("$defaults", Json::object());
            row.update(source);
            // Expand refuses names that begin with "$", so this one has to go first.
            row.erase("$like");
            written[key] = row;
            (keyed ? result[key] : result.emplace_back()) = Expand(row, row);
        } catch (const std::exception& error) {
            throw Error("row {}: {}", key, error.what());
        }
    }
    return result;
}

Json Expand(const Json& value, const Json& row) {
    if (value.is_string()) return Substitute(value.get<std::string>(), row);
    if (value.is_primitive()) return value;
    if (value.contains("$rows")) return ExpandRows(value);
    if (value.contains("$levels")) return ExpandLevels(value, row);

    Json result = value;
    for (auto& [name, member] : result.items()) {
        if (name.starts_with('$')) throw Error("\"{}\" is out of place", name);
        member = Expand(member, row);
    }
    return result;
}

}  // namespace

Json ExpandTable(std::string_view text, std::string_view fileName) {
    try {
        const Json source = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (!source.is_object()) throw Error("a table is one JSON object");
        return Expand(source, Json::object());
    } catch (const std::exception& error) {
        throw Error("{}: {}", fileName, error.what());
    }
}

}  // namespace tools
