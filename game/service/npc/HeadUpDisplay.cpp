/*
 * Swaps the single sign over one NPC. Each change goes through Show, which first gives the old
 * sign back and then fetches one for the new type and content, so a sign is never left behind.
 * Speech bubbles skip this and see to their own return.
 */
#include "game/service/npc/HeadUpDisplay.h"

#include "framework/timer/Timer.h"
#include "game/service/npc/CustomerMessageDialog.h"
#include "game/service/npc/Displays.h"

namespace game {

void HeadUpDisplay::Show(HUDType type, const std::string& content) {
    // Also ends the countdown of an earlier emoji, which would otherwise close the new sign too
    // early.
    CloseDisplay();
    _current = _displays.GetDisplay(type, content);
    _currentType = type;
    if (_current) _current->Show(_target);
}

void HeadUpDisplay::ShowEmoji(const std::string& emoji, float seconds) {
    Show(HUDType::Emoji, emoji);
    // Opened after Show, because Show closes any countdown it finds.
    _emojiCountdown = Entry().Timer().OpenCountdown(seconds, {this, &HeadUpDisplay::CloseDisplay});
}

ProgressDisplay& HeadUpDisplay::ShowProgress() {
    Show(HUDType::ProgressBar, "");
    return *_current.As<ProgressDisplay>();
}

CleanerStatus& HeadUpDisplay::ShowCleanerStatus() {
    if (!_current.As<CleanerStatus>()) Show(HUDType::Status, "CleanerStatus");
    return *_current.As<CleanerStatus>();
}

void HeadUpDisplay::CloseDisplay() {
    _emojiCountdown.Close();
    if (const Ref<Display> shown = std::exchange(_current, nullptr)) _displays.RecycleDisplay(_currentType, *shown);
}

void HeadUpDisplay::ShowMessageDialog(const std::string& text) { _displays.GetMessageDialog().Show(_target, text); }

}  // namespace game
