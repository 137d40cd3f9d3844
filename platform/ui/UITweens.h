// Motions for tweens, and channels for animation clips, that change UI nodes.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

Motion FadeTo(Ref<Graphic> graphic, float alpha, float seconds, Ease ease = DefaultEase);
Motion FadeTo(Ref<CanvasGroup> group, float alpha, float seconds, Ease ease = DefaultEase);
Motion ColorTo(Ref<Graphic> graphic, Color color, float seconds, Ease ease = DefaultEase);
Motion FillTo(Ref<Image> image, float amount, float seconds, Ease ease = DefaultEase);
Motion AnchoredTo(Ref<RectTransform> rectangle, Vector2 position, float seconds, Ease ease = DefaultEase);
Motion AnchoredXTo(Ref<RectTransform> rectangle, float x, float seconds, Ease ease = DefaultEase);
Motion AnchoredYTo(Ref<RectTransform> rectangle, float y, float seconds, Ease ease = DefaultEase);
// Shows the label's present text character by character.
Motion TypeOut(Ref<Text> label, float seconds);

// Alpha (times that of the node's group, or else of its graphic), Color, Fill, and Anchored (added to the position).
void RegisterUIChannels();

}  // namespace platform
