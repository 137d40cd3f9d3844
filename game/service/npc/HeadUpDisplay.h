// Holds the one display that floats over an NPC. Showing another replaces it; a speech bubble is apart from that.
#pragma once

#include <cstdint>
#include <string>

#include "framework/timer/TimerHandle.h"
#include "game/Namespace.h"
#include "platform/scene/SceneObject.h"

namespace game {

class CleanerStatus;
class CustomerMessageDialog;
class Display;
class ProgressDisplay;

enum class HUDType : std::uint8_t { ProgressBar = 1, Status, Emoji, Tag, Name };

// Where displays come from and go back to.
class IDisplayAsset {
public:
    // Null when the content is not fit to show.
    virtual Ref<Display> GetDisplay(HUDType type, const std::string& content) = 0;
    virtual CustomerMessageDialog& GetMessageDialog() = 0;
    virtual void RecycleDisplay(HUDType type, Display& display) = 0;

protected:
    ~IDisplayAsset() = default;
};

class HeadUpDisplay : public Object {
public:
    HeadUpDisplay(IDisplayAsset& displays, SceneObject& target) : _displays(displays), _target(&target) {}

    void ShowEmoji(const std::string& emoji, float seconds);
    void ShowName(const std::string& name) { Show(HUDType::Name, name); }
    void ShowTag(const std::string& tag) { Show(HUDType::Tag, tag); }
    ProgressDisplay& ShowProgress();
    // The one that is already showing, if there is one.
    CleanerStatus& ShowCleanerStatus();
    void CloseDisplay();
    const Ref<Display>& Current() const { return _current; }

    void ShowMessageDialog(const std::string& text);

private:
    void Show(HUDType type, const std::string& content);

    IDisplayAsset& _displays;
    Ref<SceneObject> _target;
    Ref<Display> _current;
    HUDType _currentType{};
    TimerHandle _emojiCountdown;
};

}  // namespace game
