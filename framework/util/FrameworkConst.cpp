/*
 * Builds full asset addresses from short names: GetSound("click") gives
 * "Assets/GameRes/Sounds/click.wav".
 */
#include "framework/util/FrameworkConst.h"

#include <fmt/core.h>

namespace framework::FrameworkConst {

std::string GetSound(std::string_view sound) { return fmt::format("{}/Sounds/{}.wav", GameResPath, sound); }
std::string GetImage(std::string_view image) { return fmt::format("{}/UI/{}.png", GameResPath, image); }
// Adds no folder of its own, so GetSprite("UI/ok") equals GetImage("ok").
std::string GetSprite(std::string_view image) { return fmt::format("{}/{}.png", GameResPath, image); }

}  // namespace framework::FrameworkConst
