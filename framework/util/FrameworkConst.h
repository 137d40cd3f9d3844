// Layers, sorting orders and asset addresses that the whole game agrees on.
#pragma once

#include <string>

#include "framework/Framework.h"
#include "platform/scene/SceneObject.h"

namespace framework::FrameworkConst {

inline constexpr int UILayer = platform::UILayer;
inline constexpr std::uint32_t UILayerMask = 1u << UILayer;
inline constexpr std::uint32_t NotUILayerMask = ~UILayerMask;
// What each layer category adds to a view's sorting order.
inline constexpr int LayerCategoryValue = 5000;
inline constexpr std::string_view GameResPath = "Assets/GameRes";

std::string GetSound(std::string_view sound);
std::string GetImage(std::string_view image);
std::string GetSprite(std::string_view image);

}  // namespace framework::FrameworkConst
