// The balloon itself, which floats across the main menu and can be tapped on its way.
#pragma once

#include "framework/input/InputEventDispatcher.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "platform/animation/Animator.h"

namespace game {

class BalloonDrift : public Component {
public:
    enum class Events { ShowGemReward };

    bool Playing() const { return _button->Node().ActiveSelf(); }

    // Ends with the flight, or after Stop.
    Task<> Play() {
        _button->Node().SetActive(true);
        _animator->Play("Balloon");
        co_await WaitUntil([this] { return !Playing(); });
    }
    void Stop() {
        _button->Node().SetActive(false);
        _animator->Play("Idle");
    }

private:
    void Awake() override {
        _button->AddListener(
            {this, [this] { Entry().InputEventDispatcher().FireInputEvent(*this, Events::ShowGemReward); }});
        _animator->Ended.Add({this, [this](const std::string& state) {
                                  if (state == "Balloon") Stop();
                              }});
    }

    Ref<Animator> _animator;
    Ref<ButtonObject> _button;
    DESCRIBE(BalloonDrift, (), _animator, _button)
};

}  // namespace game
