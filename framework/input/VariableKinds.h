// The kinds of Variable beyond the four that the game posts.
#pragma once

#include <array>

#include "framework/input/Variable.h"
#include "platform/assets/Texture.h"
#include "platform/core/Clock.h"
#include "platform/scene/ImageEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"

namespace framework {

using VarByte = TypedVariable<std::uint8_t>;
using VarByteArray = TypedVariable<std::vector<std::uint8_t>>;
using VarChar = TypedVariable<char>;
using VarCharArray = TypedVariable<std::vector<char>>;
using VarColor = TypedVariable<Color>;
using VarColor32 = TypedVariable<std::array<std::uint8_t, 4>>;
using VarDateTime = TypedVariable<LocalTime>;
using VarDecimal = TypedVariable<long double>;
using VarDouble = TypedVariable<double>;
using VarEngineObject = TypedVariable<Ref<Object>>;
using VarInt16 = TypedVariable<std::int16_t>;
using VarInt64 = TypedVariable<std::int64_t>;
using VarMaterial = TypedVariable<Asset<Material>>;
using VarQuaternion = TypedVariable<Quaternion>;
using VarRect = TypedVariable<Rect>;
using VarSByte = TypedVariable<std::int8_t>;
using VarSceneObject = TypedVariable<Ref<SceneObject>>;
using VarSingle = TypedVariable<float>;
using VarString = TypedVariable<std::string>;
using VarTexture = TypedVariable<std::shared_ptr<const Texture>>;
// A scene object is its own transform.
using VarTransform = VarSceneObject;
using VarUInt16 = TypedVariable<std::uint16_t>;
using VarUInt64 = TypedVariable<std::uint64_t>;
using VarVector2 = TypedVariable<Vector2>;
using VarVector3 = TypedVariable<Vector3>;
using VarVector4 = TypedVariable<Vector4>;

}  // namespace framework
