/*
 * Takes the frame's typed text and keys while focused. Changes of text or focus end in Focus,
 * which redraws the label with its cursor and shows the placeholder only when idle and empty.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Input.h"

namespace platform {
namespace {

// Drops the trailing UTF-8 continuation bytes, then the lead byte: "aé" (61 C3 A9) loses A9, then
// C3, and "a" remains.
std::string WithoutLastCharacter(std::string text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void InputField::SetText(std::string text) {
    _text = std::move(text);
    Focus(_focused);
}

void InputField::Update() {
    if (!_focused) return;
    const Input& input = Input::Instance();
    if (!input.TypedText().empty()) SetText(_text + input.TypedText());
    if (input.KeyDown(Key::Backspace)) SetText(WithoutLastCharacter(_text));
    const bool pressed = !input.Touches().empty() && input.Touches().front().phase == TouchPhase::Began;
    if (pressed || input.KeyDown(Key::Enter)) Focus(false);
}

void InputField::Focus(bool focused) {
    _focused = focused;
    _label->SetText(focused ? _text + '|' : _text);
    _placeholder->SetActive(!focused && _text.empty());
}

}  // namespace platform
