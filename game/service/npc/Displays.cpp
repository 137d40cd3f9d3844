/*
 * Keeps a sign over its target and fills it in. SetContent passes the text to the Present of the
 * kind at hand, Show sets the target, and LateUpdate follows it until Hide lets go.
 */
#include "game/service/npc/Displays.h"

#include "game/service/npc/PuppetShadow.h"
#include "platform/assets/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Mostly toward the camera, so that it ends up just over the head and in front of everything.
constexpr Vector3 Offset{5, 8.3f, 5};

}  // namespace

bool Display::SetContent(const std::string& content) {
    _content = content;
    return Present(content);
}

void Display::Show(Ref<SceneObject> target) {
    _target = std::move(target);
    // Places the sign at once, so that it does not appear for a moment where it was last left.
    LateUpdate();
}

void Display::Hide() {
    _target = nullptr;
    // Only the child is switched off. The root carries this component, whose LateUpdate switches
    // the child on again when there is a target in view.
    Node().Child(0).SetActive(false);
}

void Display::LateUpdate() {
    if (!_target) return;
    const Vector3 position = _target->Position();
    Node().SetPosition(position + Offset);
    Node().Child(0).SetActive(IsInVisibleBand(position));
}

void EmojiDisplay::ReadContent(const Element& element) {
    for (const Element& config : element.children) {
        // If a name is listed twice, the first sprite stays.
        _emojiConfigs.emplace(config.Get("name"), Assets::Load<Sprite>(config.Get("sprite")));
    }
}

bool EmojiDisplay::Present(const std::string& emoji) {
    if (const auto found = _emojiConfigs.find(emoji); found != _emojiConfigs.end()) _icon->sprite = found->second;
    return true;
}

bool NameDisplay::Present(const std::string& name) {
    _label->SetText(name);
    return true;
}

bool TagDisplay::Present(const std::string& tag) {
    const std::size_t comma = tag.find(',');
    const auto number = TryParseNumber<std::size_t>(std::string_view(tag).substr(0, comma));
    // For "2,Picnic" the number is 2 and the event reads <Picnic>. Only the first comma splits, so
    // the name may hold more of them. Text without a comma, or an index past the last sprite, is
    // refused before anything is drawn.
    if (comma == tag.npos || !number || *number >= _tags.size()) return false;
    _tagImage->sprite = _tags[*number];
    _eventName->SetText(fmt::format("<{}>", tag.substr(comma + 1)));
    return true;
}

void ProgressDisplay::Show(Ref<SceneObject> target) {
    Display::Show(std::move(target));
    // A reused bar still has the fill of its last use.
    UpdateProgress(0);
}

void ProgressDisplay::UpdateProgress(float fraction) { _fill->fillAmount = Clamp01(fraction); }

void CleanerStatus::UpdateContent(int count, int total) {
    _count->SetText(count == total ? "!" : std::to_string(count));
    _fill->fillAmount = Clamp01(static_cast<float>(count) / static_cast<float>(total));
}

}  // namespace game
