// Feedback sounds by their short name, as in `PlayUISound("level_up")`.
#pragma once

#include <string_view>

namespace game {

void PlayUISound(std::string_view name);

}  // namespace game
