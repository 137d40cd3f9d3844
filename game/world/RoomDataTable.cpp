/*
 * Splits a table's requirement text at its comma, so that "12,3" becomes id 12 and level 3.
 */
#include "game/world/RoomDataTable.h"

#include "platform/core/Parse.h"

namespace game {

RoomRequire RoomRequire::Parse(std::string_view text) {
    const auto parts = SplitWords(text, ",");
    if (parts.size() != 2) throw Error("The requirement \"{}\" is not \"id,level\"", text);
    return {platform::Parse<int>(parts[0]), platform::Parse<int>(parts[1])};
}

}  // namespace game
