// The table "SceneConfig": where the camera starts and may go, and a few values that belong to no other table.
#pragma once

#include "framework/tables/DataTableManager.h"
#include "game/Namespace.h"
#include "platform/core/Math.h"

namespace game {

struct SceneModel {
    Vector3 cameraPosition{0};
    Vector3 cameraZoom{0};  // least, at start, most
    Vector3 viewRect{0};    // the ground that the camera may see; y is not used
    int freeEmployeeInterval = 0;

    // Text ids.
    int notificationBuildTitle = 0;
    int notificationBuildContent = 0;
    int notificationOfflineTitle = 0;
    int notificationOfflineContent = 0;
    int notification24Title = 0;
    int notification24Content = 0;
    int notification72Title = 0;
    int notification72Content = 0;

    DESCRIBE(SceneModel, (), cameraPosition, cameraZoom, viewRect, freeEmployeeInterval, notificationBuildTitle,
             notificationBuildContent, notificationOfflineTitle, notificationOfflineContent, notification24Title,
             notification24Content, notification72Title, notification72Content)
};

struct SceneConfig : DataTable<SceneModel> {
    static const SceneModel& Get() { return Table<SceneConfig>("SceneConfig").value; }

    SceneModel value;
    DESCRIBE(SceneConfig, (), value)
};

}  // namespace game
