// The builders or the research slots on the resource bar: how many are idle, and how far the next job has come.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class WorkerCounter : public Component {
public:
    void SetCount(int idle, int total) { _countText->SetText(fmt::format("{}/{}", idle, total)); }

    // Below 0 hides the bar and above 0 shows it.
    void SetProgress(float progress) {
        if (progress != 0) _progressNode->SetActive(progress > 0);
        _progress->fillAmount = progress;
    }

    void ShowComplete() { _complete->SetTrigger("show"); }
    // Where the reward of a finished job starts.
    Vector3 CompletePosition() const { return _completeGem->Position(); }

private:
    Ref<Text> _countText;
    Ref<SceneObject> _progressNode, _completeGem;
    Ref<Image> _progress;
    Ref<Animator> _complete;

    DESCRIBE(WorkerCounter, (), _countText, _progressNode, _completeGem, _progress, _complete)
};

}  // namespace game
