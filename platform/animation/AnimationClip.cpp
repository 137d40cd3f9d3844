/*
 * Reads clips from markup and works out a track's value at a given time. The constructor turns
 * each child element into a track through ReadTrack, which checks the channel and parses keys and
 * waves, and then copies it once for each node named. Sample later adds the keyed value and the
 * three waves. Bad text raises an Error, which ReadTrack reports against the element it came from.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets/Element.h"

namespace platform {
namespace {

// A colour, or up to four numbers, of which a single one stands for all.
Vector4 ParseValue(std::string_view text) {
    if (Trim(text).starts_with('#')) {
        const auto color = Parse<Color>(Trim(text));
        return {color.r, color.g, color.b, color.a};
    }
    const auto numbers = Parse<std::vector<float>>(text);
    if (numbers.empty() || numbers.size() > 4) throw Error("\"{}\" is not one to four numbers", text);
    // A single 3 gives (3, 3, 3, 3), while 1 and 2 give (1, 2, 0, 0).
    Vector4 value(numbers.size() == 1 ? numbers[0] : 0);
    for (int i = 0; i < std::ssize(numbers); ++i) value[i] = numbers[i];
    return value;
}

// "seconds [ease]: value; ..."
std::vector<AnimationTrack::Key> ParseKeys(std::string_view text, Ease ease) {
    std::vector<AnimationTrack::Key> keys;
    for (const std::string_view item : SplitWords(text, ";")) {
        if (Trim(item).empty()) continue;
        const std::size_t colon = item.find(':');
        const auto head = SplitWords(item.substr(0, colon));
        if (colon == item.npos || head.empty() || head.size() > 2) throw Error("\"{}\" is not a key", Trim(item));
        const auto time = Parse<float>(head[0]);
        // SampleKeys searches by time and needs ascending keys. Two keys at the same time are
        // allowed and make a sudden jump.
        if (!keys.empty() && time < keys.back().time) throw Error("the key at {} s is out of order", time);
        keys.push_back({time, head.size() == 2 ? Parse<Ease>(head[1]) : ease, ParseValue(item.substr(colon + 1))});
    }
    return keys;
}

AnimationTrack ReadTrack(const Element& element) {
    element.AllowOnly({"node", "value", "keys", "ease", "swing", "bounce", "spin", "cycles", "phase"});
    AnimationTrack track{.channel = AnimationChannel::Find(element.name),
                         .cycles = element.GetOr("cycles", 1.0f),
                         .phase = element.GetOr("phase", 0.0f)};
    if (!track.channel) element.Fail("is not an animation channel");
    const Ease ease = element.GetOr("ease", track.channel->stepped ? Ease::Step : Ease::Linear);
    const auto value = [&](std::string_view attribute, Vector4 otherwise) {
        const std::string* text = element.Find(attribute);
        return !text ? otherwise : *text == "true" ? Vector4(1) : *text == "false" ? Vector4(0) : ParseValue(*text);
    };
    try {
        if (const std::string* keys = element.Find("keys")) track.keys = ParseKeys(*keys, ease);
        // Without keys the track gets one key at time 0, from `value` or else the channel's
        // neutral value. Sample and the clip's length both rely on there being at least one key.
        if (track.keys.empty()) track.keys = {{.value = value("value", track.channel->neutral.value_or(Vector4(0)))}};
        track.swing = value("swing", Vector4(0));
        track.bounce = value("bounce", Vector4(0));
        track.spin = value("spin", Vector4(0));
    } catch (const Error& error) {
        element.Fail(error.what());
    }
    return track;
}

Vector4 SampleKeys(const std::vector<AnimationTrack::Key>& keys, float time) {
    // Finds the first key later than `time`, so the divisor below is above zero. With linear keys
    // 0 at 0 s and 10 at 2 s, time 0.5 gives a quarter of the way: 2.5. Outside the keys the
    // nearest one holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationTrack::Key::time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

Vector4 AnimationTrack::Sample(float time, float clipLength) const {
    constexpr float Pi = std::numbers::pi_v<float>;
    // With 2 cycles in a 4 s clip, time 1 is half a turn: swing is back at zero, bounce is at its
    // peak and spin has added half its value.
    const float turns = (clipLength > 0 ? time / clipLength : 0) * cycles + phase;
    return SampleKeys(keys, time) + swing * std::sin(2 * Pi * turns) + bounce * std::abs(std::sin(Pi * turns)) +
           spin * turns;
}

AnimationClip::AnimationClip(const Element& declaration) : loop(declaration.GetOr("loop", false)) {
    for (const Element& element : declaration.children) {
        const AnimationTrack track = ReadTrack(element);
        // Keys are in order, so the last one ends the track.
        length = std::max(length, track.keys.back().time);
        auto nodes = element.GetOr("node", std::string());
        if (nodes.empty()) tracks.push_back(track);
        for (const std::string_view node : SplitWords(nodes, ",")) tracks.emplace_back(track).node = Trim(node);
    }
    // A declared length wins over the keys, even when it is shorter.
    length = declaration.GetOr("length", length);
}

}  // namespace platform
