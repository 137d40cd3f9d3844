// Shows the frame rate on a label.
#pragma once

#include "game/Namespace.h"
#include "platform/core/Clock.h"
#include "platform/ui/Text.h"

namespace game {

class Test : public Component {
    void Start() override { _lastUpdateShowTime = Clock::RealTime(); }

    void Update() override {
        ++_frames;
        const double elapsed = Clock::RealTime() - _lastUpdateShowTime;
        // Frames gather until the interval is over, so the label shows an average.
        if (elapsed < _updateTime) return;
        // With 75 frames in 1.25 seconds it shows 60; the exchange starts the next count at zero.
        _label->SetText(fmt::format("FPS: {}", ToInt(std::exchange(_frames, 0) / elapsed)));
        _lastUpdateShowTime = Clock::RealTime();
    }

    Ref<Text> _label;
    float _updateTime = 1;
    DESCRIBE(Test, (), _label, _updateTime)

    double _lastUpdateShowTime = 0;
    int _frames = 0;
};

}  // namespace game
