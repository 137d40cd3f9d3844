// The one list of what content and saves may name: components, modules, records and kinds of asset. It is spread over a
// file per area in app/classes, because binding a class compiles code for each of its fields.
#pragma once

namespace app {

// Once per run, before anything is loaded.
void RegisterClasses();

void RegisterSceneClasses();
void RegisterUiClasses();
void RegisterMotionClasses();
void RegisterAudioClasses();
void RegisterFrameworkClasses();
void RegisterWidgetClasses();
void RegisterShellClasses();
void RegisterWorldClasses();
void RegisterServiceClasses();
void RegisterRoomsUiClasses();
void RegisterStaffClasses();
void RegisterResearchClasses();
void RegisterGoalsClasses();
void RegisterShopClasses();
void RegisterRewardClasses();

}  // namespace app
