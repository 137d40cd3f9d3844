#include "tools/playtest/Script.h"

namespace playtest {

std::span<const Command> GameCommands() { return {}; }

}  // namespace playtest
