/*
 * Plays one spoken line at a time and points a hand at one target, both chosen by the caller.
 * ShowDialog slides the speaker and the box in, Type then reveals the text, and OnClick completes
 * the task that ShowDialog returned. ShowClick opens the target in _customInput, and LateUpdate
 * then keeps the hand on it through PointerGoal. Three tweens hold what is in motion, and a new
 * request kills the one that it replaces.
 */
#include "game/goals/guide/GuideView.h"

#include "framework/audio/AudioManager.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/util/FrameworkConst.h"
#include "game/shell/widgets/ClickImage.h"
#include "platform/animation/Animator.h"
#include "platform/ui/ScrollView.h"

namespace game {
namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float GlideSeconds = 0.15f;
constexpr float SecondsPerCharacter = 0.03f;
// The speakers and the box stand at 0 on these axes while they are in view.
constexpr float SpeakerAwayX = -1140;
constexpr float BoxAwayY = -1507;
constexpr float ScrimAlpha = 0.25f;
constexpr float DefaultHighlight = 400;

// In UTF-16 units: every character counts one, and one of four bytes two.
float LengthOf(std::string_view text) {
    float units = 0;
    // Continuation bytes add nothing: the two bytes of an accented letter give 1 + 0, the four of
    // an emoji 2 + 0 + 0 + 0. A line of 20 units thus types for 0.6 seconds.
    for (const unsigned char byte : text) units += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80 ? 1 : 0;
    return units;
}

}  // namespace

void GuideView::OnShow() {
    UIController::OnShow();
    Node().GetComponent<ClickImage>()->AddListener({this, &GuideView::OnClick});
}

Task<> GuideView::ShowDialog(int people, std::string_view emoji, std::string_view sound, int dialogue) {
    const Ref<RectTransform> speaker = _peoples.at(people);
    speaker->Node().SetActive(true);
    speaker->Node().GetComponent<Animator>()->Play(std::string(emoji));
    // No tap counts until Type sets this again, so a tap during the slides cannot end a line that
    // has not begun.
    _skip = false;
    _textAction.Kill();
    _messageText->SetText("");
    _clickHint->SetActive(false);

    _showDialogAction.Kill();
    _showDialogAction = Tween(this).RealTime();
    for (const Ref<RectTransform>& other : _peoples) {
        // Tested by position, so a speaker whose slide was killed half way is sent off too.
        if (other != speaker && other->AnchoredPosition().x != SpeakerAwayX)
            _showDialogAction.Insert(0, AnchoredXTo(other, SpeakerAwayX, SlideSeconds));
    }
    // True at first and again once a CloseDialog has begun to run; otherwise the box is still up
    // and only the speakers move.
    if (std::exchange(_close, false))
        _showDialogAction.Append(AnchoredYTo(_messageBox, 0, SlideSeconds))
            .Join(FadeTo(_scrim, ScrimAlpha, SlideSeconds));
    // Appended, so the speaker enters after the others have left and the box is up. One who
    // already stands at 0 needs no slide.
    if (speaker->AnchoredPosition().x != 0) _showDialogAction.Append(AnchoredXTo(speaker, 0, SlideSeconds));
    const auto voice = sound.empty() ? nullptr : LoadAsset<AudioClip>(FrameworkConst::GetSound(sound));
    _showDialogAction.OnComplete([this, voice, dialogue] {
        if (voice) Entry().Audio().PlayUISound(voice);
        Type(GetText(dialogue));
    });
    return _dialogueCompleted.emplace().GetTask();
}

void GuideView::CloseDialog() {
    _skip = false;
    _showDialogAction.Kill();
    // Set by the tween and not directly: a ShowDialog in the same frame kills the tween before
    // this call runs, finds _close still false and leaves the box where it is.
    _showDialogAction = Tween(this).RealTime().Call([this] { _close = true; });
    _showDialogAction.Insert(0, AnchoredYTo(_messageBox, BoxAwayY, SlideSeconds))
        .Insert(0, FadeTo(_scrim, 0, SlideSeconds));
    for (const Ref<RectTransform>& speaker : _peoples)
        _showDialogAction.Insert(0, AnchoredXTo(speaker, SpeakerAwayX, SlideSeconds));
    _showDialogAction.OnComplete([this] {
        for (const Ref<RectTransform>& speaker : _peoples) speaker->Node().SetActive(false);
        _clickHint->SetActive(false);
    });
}

void GuideView::Type(std::string line) {
    _skip = true;
    const float seconds = LengthOf(line) * SecondsPerCharacter;
    _messageText->SetText(std::move(line));
    _messageText->visibleCharacters = 0;
    _textAction =
        Tween(this, TypeOut(_messageText, seconds)).RealTime().OnComplete([this] { _clickHint->SetActive(true); });
}

void GuideView::OnClick() {
    if (!_skip) return;
    // A tap while the line is typing only shows the rest of it; the next tap ends the line.
    if (_textAction.IsActive()) return _textAction.Complete();
    _skip = false;
    _clickHint->SetActive(false);
    _dialogueCompleted->Complete();
}

void GuideView::ShowClick(Ref<SceneObject> target, float rotation, Vector2 highlight) {
    const RectTransform* rectangle = target->FindComponent<RectTransform>();
    if (const auto list = target->GetComponentInParent<ScrollView>(); list && rectangle) list->Reveal(*rectangle);
    // Must come before PointerGoal, which asks _customInput for the target.
    _customInput->OpenInteraction(std::move(target), InteractionType::Click);

    // Each length is judged alone: a highlight of (0, 250) becomes 400 by 250.
    const auto orDefault = [](float length) { return length < 0.1f ? DefaultHighlight : length; };
    _higLightHint->SetSize({orDefault(highlight.x), orDefault(highlight.y)});
    _handTransform->SetLocalRotation(Euler({0, 0, rotation}));

    _showClickAction.Kill();
    // A hand still showing from an earlier step glides over; a hidden one appears in place.
    if (_click->Node().ActiveSelf()) {
        _showClickAction = Tween(this, MoveTo(&_click->Node(), PointerGoal(), GlideSeconds)).RealTime();
    } else {
        _click->Node().SetActive(true);
        _click->Node().SetPosition(PointerGoal());
    }
}

void GuideView::CloseInteraction() { _customInput->CloseInteraction(); }

void GuideView::CloseClick(int milliseconds) {
    CloseInteraction();
    _showClickAction.Kill();
    // The wait is a tween so that a ShowClick during it can kill it; the hand then stays and
    // glides to the new target.
    _showClickAction = Tween(this).RealTime().Wait(static_cast<float>(milliseconds) / 1000).OnComplete([this] {
        _click->Node().SetActive(false);
    });
}

// A panel may still be sliding in when the hand first points into it.
void GuideView::LateUpdate() {
    // A glide or a closing wait has the hand to itself while it is active.
    if (_customInput->Target() && !_showClickAction.IsActive()) _click->Node().SetPosition(PointerGoal());
}

// A thing in the world is in the middle of the screen, where the step's camera has put it.
Vector3 GuideView::PointerGoal() const {
    SceneObject& target = *_customInput->Target();
    const RectTransform* rectangle = target.FindComponent<RectTransform>();
    return rectangle ? target.TransformPoint(Vector3(rectangle->LocalRect().Center(), 0)) : Node().Position();
}

}  // namespace game
