// The table in which the tutorial is written. GuideVocabulary.cpp says what its names mean.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "platform/core/Math.h"

namespace game {

struct CameraLockInfo {
    // Of the camera itself, like a room's CameraPos.
    Vector3 position{0};
    float size = 0;
    DESCRIBE(CameraLockInfo, (), position, size)
};

struct SpeedRoomParam {
    int timeScale = 1;
    int roomId = 0;
    DESCRIBE(SpeedRoomParam, (), timeScale, roomId)
};

// A step ends with its line, with a tap on its target, or by its enter action.
struct GuideStep {
    // Milliseconds.
    int enterDelay = 0;
    int exitDelay = 0;
    std::optional<CameraLockInfo> cameraLockInfo;

    int dialogueText = 0;
    // The speaker, and the animation that it plays.
    int spine = 0;
    std::string emoji = "talk";
    std::string sound;

    // Names apart by slashes, each at any depth below the one before.
    std::string hintTarget;
    float hintRotation = 0;
    float highlightWidth = 0;
    float highlightHeight = 0;
    // The hand stays after the tap, until the next step.
    bool delayCloseClick = false;

    std::string enterName, enterParam;
    std::string exitName, exitParam;

    DESCRIBE(GuideStep, (), enterDelay, exitDelay, dialogueText, cameraLockInfo, spine, emoji, sound, hintTarget,
             hintRotation, enterName, exitName, enterParam, exitParam, delayCloseClick, highlightWidth, highlightHeight)
};

struct GuideModel {
    int guideId = 0;
    // What starts the guide.
    std::string trigger, triggerParam;
    // What makes it needless; may be empty.
    std::string condition, conditionParam;
    // Nothing is saved while it runs, so that it can be played again if it is cut short. Any other guide counts as done
    // from its start.
    bool forced = false;
    std::vector<GuideStep> procedure;
    DESCRIBE(GuideModel, (), guideId, trigger, triggerParam, condition, conditionParam, forced, procedure)
};

struct GuideModelTable : DataTable<GuideModel> {
    static constexpr char TableName[] = "Guide";

    OrderedMap<int, GuideModel> Values;
    DESCRIBE(GuideModelTable, (), Values)
};

}  // namespace game
