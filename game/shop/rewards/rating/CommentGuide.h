// Asks for a rating at a good moment: after an upgrade, a purchase or a video, once nothing else is on the screen.
#pragma once

#include "framework/util/TimeUtil.h"
#include "game/shell/module/GameModule.h"

namespace game {

struct CommentGuideModel : DataModel<CommentGuideModel> {
    // The player is not asked before this time, and never after having rated.
    TimeStamp popTime = 0;
    bool rate = false;
    DESCRIBE(CommentGuideModel, (), popTime, rate)
};

class CommentGuide : public GameModule {
public:
    // The module posts this itself, so that the prompt opens under the input mask like any other view.
    enum class Events { ShowView = 1 };
    static constexpr int ActiveStar = 15;

    Task<> Load() override;

private:
    void Init() override { _model = LoadRecord<CommentGuideModel>(); }
    void Update() override;

    Task<> Activate();
    void ShowCheck();
    Task<> OnRate();
    Task<> OnFeedback();
    Task<> Postpone();

    std::shared_ptr<CommentGuideModel> _model;
    bool _due = false;
    int _tick = 0;
};

}  // namespace game
