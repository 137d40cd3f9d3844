/*
 * Builds motions and animation channels that change UI nodes. Each motion hands AnimateTo() a
 * getter, a setter, a target and the Life() of the object it changes; FieldTo() makes that pair
 * for a plain member. The channels work on a node instead, looking up its component at every read
 * and write. Their write gets the rest value and the animated one: Alpha multiplies the two,
 * Anchored adds them, Color and Fill take the animated one alone.
 */
#include "platform/ui/UITweens.h"

#include "platform/animation/AnimationChannel.h"

namespace platform {

namespace {

template <class Owner, class Value>
Motion FieldTo(Ref<Owner> owner, Value Owner::* field, Value to, float seconds, Ease ease) {
    // The lambdas outlive this call, so they copy the Ref and the member pointer rather than refer
    // to the parameters.
    return AnimateTo([=] { return *owner.*field; }, [=](Value value) { *owner.*field = value; }, to, seconds, ease,
                     owner.Life());
}

// A CanvasGroup goes before a graphic, since its alpha covers everything below the node too. A
// node with neither gets a group, so even a read can add a component.
float& AlphaOf(SceneObject& node) {
    Graphic* graphic = node.FindComponent<CanvasGroup>() ? nullptr : node.FindComponent<Graphic>();
    return graphic ? graphic->color.a : node.GetOrAddComponent<CanvasGroup>()->alpha;
}

}  // namespace

Motion FadeTo(Ref<Graphic> graphic, float alpha, float seconds, Ease ease) {
    // The alpha is a member of the color and not of Graphic, so no member pointer for FieldTo()
    // can name it.
    return AnimateTo([=] { return graphic->color.a; }, [=](float value) { graphic->color.a = value; }, alpha, seconds,
                     ease, graphic.Life());
}

Motion FadeTo(Ref<CanvasGroup> group, float alpha, float seconds, Ease ease) {
    return FieldTo(group, &CanvasGroup::alpha, alpha, seconds, ease);
}

Motion ColorTo(Ref<Graphic> graphic, Color color, float seconds, Ease ease) {
    // Writes the whole color, alpha included, so it competes with a FadeTo() running on the same
    // graphic.
    return FieldTo(graphic, &Graphic::color, color, seconds, ease);
}

Motion FillTo(Ref<Image> image, float amount, float seconds, Ease ease) {
    return FieldTo(image, &Image::fillAmount, amount, seconds, ease);
}

Motion AnchoredTo(Ref<RectTransform> rectangle, Vector2 position, float seconds, Ease ease) {
    return AnimateTo([=] { return rectangle->AnchoredPosition(); },
                     [=](Vector2 value) { rectangle->SetAnchoredPosition(value); }, position, seconds, ease,
                     rectangle.Life());
}

Motion AnchoredXTo(Ref<RectTransform> rectangle, float x, float seconds, Ease ease) {
    // The setter takes the other coordinate from the node at every step, so an X and a Y motion
    // can run side by side.
    return AnimateTo([=] { return rectangle->AnchoredPosition().x; },
                     [=](float value) { rectangle->SetAnchoredX(value); }, x, seconds, ease, rectangle.Life());
}

Motion AnchoredYTo(Ref<RectTransform> rectangle, float y, float seconds, Ease ease) {
    return AnimateTo([=] { return rectangle->AnchoredPosition().y; },
                     [=](float value) { rectangle->SetAnchoredY(value); }, y, seconds, ease, rectangle.Life());
}

Motion TypeOut(Ref<Text> label, float seconds) {
    const auto show = [=](float share) {
        // At the end the limit stays cleared, so a longer text set later shows in full.
        label->visibleCharacters.reset();
        // The count is taken anew at each step and rounded down: half of 9 letters shows 4.
        if (share < 1)
            label->visibleCharacters = static_cast<size_t>(share * static_cast<float>(label->CharacterCount()));
    };
    // The getter is constant, so typing starts from nothing whatever was visible before.
    return AnimateTo([] { return 0.0f; }, show, 1.0f, seconds, Ease::Linear, label.Life());
}

void RegisterUIChannels() {
    // Clips scale the alpha that the node rests at: rest 0.5 and factor 0.5 give 0.25, and the
    // neutral 1 leaves it alone.
    AnimationChannel::Register("Alpha", {.read = [](SceneObject& node) { return Vector4(AlphaOf(node)); },
                                         .write = [](SceneObject& node, Vector4 rest,
                                                     Vector4 factor) { AlphaOf(node) = Clamp01(rest.x * factor.x); },
                                         .neutral = Vector4(1)});
    AnimationChannel::Register(
        "Color", {.read =
                      [](SceneObject& node) {
                          // The binding goes by position, so it relies on Color declaring its
                          // members in the order r, g, b, a.
                          const auto [r, g, b, a] = node.GetComponent<Graphic>()->color;
                          return Vector4(r, g, b, a);
                      },
                  .write = [](SceneObject& node, Vector4,
                              Vector4 to) { node.GetComponent<Graphic>()->color = {to.r, to.g, to.b, to.a}; }});
    AnimationChannel::Register(
        "Fill", {.read = [](SceneObject& node) { return Vector4(node.GetComponent<Image>()->fillAmount); },
                 .write = [](SceneObject& node, Vector4,
                             Vector4 amount) { node.GetComponent<Image>()->fillAmount = amount.x; }});
    // Clips give an offset from the resting place, so one clip serves nodes at different places,
    // and the neutral 0 means no shift.
    AnimationChannel::Register(
        "Anchored",
        {.read = [](SceneObject& node) { return Vector4(RectTransform::Of(node).AnchoredPosition(), 0, 0); },
         .write = [](SceneObject& node, Vector4 rest,
                     Vector4 offset) { RectTransform::Of(node).SetAnchoredPosition(rest + offset); },
         .neutral = Vector4(0)});
}

}  // namespace platform
