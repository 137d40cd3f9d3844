// The tutorial's cover over the whole screen: a speaker whose line types itself out, and a hand that points at the one
// thing that takes taps. It decides nothing.
#pragma once

#include "framework/ui/UIController.h"
#include "game/shell/widgets/CustomInputManager.h"
#include "platform/ui/UITweens.h"

namespace game {

class GuideView : public UIController {
public:
    enum class Events { Escape = 1 };

    bool PlayShowSound() const override { return false; }
    void OnShow() override;
    void OnCloseView() override { Post(Events::Escape, {}, /*special=*/true); }

    // Ends with a tap after the whole line has shown.
    Task<> ShowDialog(int people, std::string_view emoji, std::string_view sound, int dialogue);
    // The box stays if another line follows within the frame.
    void CloseDialog();

    // A length of the highlight that is left at 0 gets a default.
    void ShowClick(Ref<SceneObject> target, float rotation, Vector2 highlight);
    // The target takes no more taps.
    void CloseInteraction();
    // The same, and the hand goes after that delay.
    void CloseClick(int milliseconds);

private:
    void LateUpdate() override;

    void OnClick();
    void Type(std::string line);
    Vector3 PointerGoal() const;

    Ref<CustomInputManager> _customInput;
    Ref<RectTransform> _messageBox, _click, _higLightHint;
    std::vector<Ref<RectTransform>> _peoples;
    Ref<Text> _messageText;
    Ref<Image> _scrim;
    Ref<SceneObject> _clickHint, _handTransform;
    DESCRIBE(GuideView, (), _customInput, _messageBox, _click, _higLightHint, _peoples, _messageText, _scrim,
             _clickHint, _handTransform)

    Tween _showDialogAction, _textAction, _showClickAction;
    std::optional<TaskSource<>> _dialogueCompleted;
    bool _close = true;
    // Taps count: the line has begun to show.
    bool _skip = false;
};

}  // namespace game
