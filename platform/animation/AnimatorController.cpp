/*
 * Reads a controller's markup into layers of states, with names turned into indices and pointers
 * for the animator. ReadLayer reads a layer's states through ReadState and then links them to each
 * other. Node and channel pairs, like parameter names, are gathered by Enrol into lists shared by
 * all layers, so states that drive the same thing use the same slot.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

#include "platform/assets/Element.h"

namespace platform {
namespace {

// The item's index in the list, which it joins if it is new.
template <class T>
std::size_t Enrol(std::vector<T>& list, T item) {
    // With "run" and "sit" in the list, "sit" gives 1 and stays single, while "jump" is appended
    // and gives 2.
    const auto index = static_cast<std::size_t>(std::ranges::find(list, item) - list.begin());
    if (index == list.size()) list.push_back(std::move(item));
    return index;
}

}  // namespace

const AnimatorController::State* AnimatorController::Layer::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

AnimatorController::AnimatorController(const Element& declaration)
    : blend(declaration.GetOr("blend", 0.0f)), realTime(declaration.GetOr("realTime", false)) {
    declaration.AllowOnly({"address", "blend", "realTime"});
    // The first child decides: unless it is a <Layer>, all children are read as states of a single
    // layer. An empty declaration still gets one layer, without states.
    if (declaration.children.empty() || declaration.children.front().name != "Layer") {
        ReadLayer(declaration.children);
        return;
    }
    for (const Element& layer : declaration.children) {
        if (layer.name != "Layer") layer.Fail("stands among layers but is not a <Layer>");
        ReadLayer(layer.children);
    }
}

void AnimatorController::ReadLayer(const std::vector<Element>& states) {
    Layer& layer = layers.emplace_back();
    for (const Element& element : states) layer.states.push_back(ReadState(element));

    // A second pass, because `next` and `from` may name states declared further down, and because
    // pointers into the list hold just once it has stopped growing.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto named = [&](const std::string& name) {
            if (!layer.Find(name)) states[i].Fail(fmt::format("its layer has no state \"{}\"", name));
            return layer.Find(name);
        };
        State& state = layer.states[i];
        if (const std::string* next = states[i].Find("next")) state.next = named(*next);
        for (const auto& name : states[i].GetOr<std::vector<std::string>>("from", {}))
            state.from.push_back(named(name));
        // The first state with neither conditions nor a trigger is what the layer falls back on.
        // Without one, the fallback stays null and the layer may play nothing.
        if (!layer.fallback && state.when.empty() && !state.trigger) layer.fallback = &state;
    }
}

AnimatorController::State AnimatorController::ReadState(const Element& element) {
    if (element.name != "State") element.Fail("is not a <State>");
    element.AllowOnly(
        {"name", "clip", "length", "loop", "when", "from", "trigger", "next", "speed", "speedBy", "event"});

    State state{.name = element.Get("name"), .speed = element.GetOr("speed", 1.0f)};
    state.event = element.GetOr("event", state.name);
    // Without `clip`, the state's own element is read as the clip, which is why `length` and
    // `loop` are allowed here.
    state.clip = element.Has("clip") ? Assets::Load<AnimationClip>(element.Get("clip"))
                                     : std::make_shared<AnimationClip>(element);
    for (const AnimationTrack& track : state.clip->tracks) {
        // One index per track, in track order, so the animator can pair track i with target i.
        state.targets.push_back(Enrol(targets, {track.node, track.channel}));
    }
    for (const auto& condition : element.GetOr<std::vector<std::string>>("when", {})) {
        state.when.push_back(ReadCondition(condition, element));
    }
    if (element.Has("trigger")) state.trigger = Enrol(parameters, element.Get("trigger"));
    if (element.Has("speedBy")) state.speedBy = Enrol(parameters, element.Get("speedBy"));
    return state;
}

// "flag", "!flag", "value>1" or "value<1"
AnimatorController::Condition AnimatorController::ReadCondition(std::string_view text, const Element& element) {
    const std::size_t sign = text.find_first_of("<>");
    if (sign == text.npos) {
        const bool negated = text.starts_with('!');
        // "!flag" enrols "flag" and asks for false, so both spellings share one parameter.
        return {Enrol(parameters, std::string(text.substr(negated ? 1 : 0))), !negated};
    }
    const auto limit = TryParseNumber<float>(text.substr(sign + 1));
    // A sign in first place means that the parameter's name is missing.
    if (!limit || sign == 0) element.Fail(fmt::format("\"{}\" is not a condition", text));
    // "value>1" gives the parameter "value", true for above, and the limit 1.
    return {Enrol(parameters, std::string(text.substr(0, sign))), text[sign] == '>', *limit};
}

}  // namespace platform
