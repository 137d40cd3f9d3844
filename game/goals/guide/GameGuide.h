// The tutorial. Each guide of the table waits for its trigger, unless its condition makes it needless first, and then
// plays its steps behind a view that lets taps through only where it points. One runs at a time, and each only once.
#pragma once

#include "game/goals/guide/GuideData.h"
#include "game/shell/module/GameModule.h"

namespace framework {
class CameraController;
}

namespace game {

class GuideView;
struct GuideModel;
struct GuideStep;

class GameGuide : public GameModule {
public:
    enum class Events { ShowGuideMask = 1 };
    static constexpr int OpeningGuide = 1;

    Task<> Load() override;

    // Whether a guide is running.
    static bool Guide() { return Entry().InputEventDispatcher().IsGuiding(); }
    // Whether that guide is done.
    bool CompleteGuide(int guideId) const { return _guideData->HasUnitData(guideId); }
    bool DoingGuide(int guideId) const;

    // Lets a guide wait for its trigger. The table's are there from the start; the row must outlive the module.
    void AddGuide(const GuideModel& guide) { _units.push_back(&guide); }

private:
    void Init() override;
    void Update() override;

    // Skips or starts the pending guide at `_idx`, or else moves on to the next and answers false.
    bool TestPending();
    Task<> Play(const GuideModel& guide);
    Task<> ShowGuideMask();
    void Finish(const GuideModel& guide);
    void MarkDone(const GuideModel& guide);

    Task<> PlayStep(const GuideStep& step, Ref<GuideView> view);
    Task<> AwaitTap(const GuideStep& step, Ref<GuideView> view);

    std::shared_ptr<GuideData> _guideData;
    Ref<CameraController> _cameraController;
    // The pending guides. One is tested a frame, in turn.
    std::vector<const GuideModel*> _units;
    std::size_t _idx = 0;
    const GuideModel* _doingUnit = nullptr;
    Task<> _closing;
    bool _enterScene = false;
};

}  // namespace game
