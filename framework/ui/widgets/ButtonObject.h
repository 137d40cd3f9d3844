// The button of views: it clicks with a sound, and its view hears of it by the name of its node.
#pragma once

#include "framework/Framework.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"

namespace framework {

class ButtonObject : public Button {
public:
    // Each listener brings a click sound of its own.
    void AddListener(Action action);
    void RemoveListener() { Clicked.Clear(); }

private:
    Asset<AudioClip> _clickAudio;
    DESCRIBE(ButtonObject, (Button), _clickAudio)
};

// Plays the clip, if there is one, as an interface sound. It has no owner, so it sounds even if the tap closed the
// view.
Action UISoundListener(Asset<AudioClip> clip);

}  // namespace framework
