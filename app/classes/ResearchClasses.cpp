/*
 * Registers the technology tree and the skills, each with its components first and its data models
 * after. The two groups share nothing here but the registries they go into.
 */
#include "app/Classes.h"
#include "game/staff/skills/SkillCastFailedView.h"
#include "game/staff/skills/SkillManager.h"
#include "game/staff/skills/SkillNavigationBar.h"
#include "game/staff/skills/SkillSelectView.h"
#include "game/staff/technology/TechnologySpeedUpDialog.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/staff/technology/TechnologyTreeView.h"
#include "platform/core/Registry.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterResearchClasses() {
    using namespace game;
    ComponentClasses::Add<TechnologyTree, TechnologyTreeView, TechIconView, TechNodeView, TechNodeDetailView,
                          TechnologySpeedUpDialog>();
    // Technology has two models, and each is entered on its own; leaving one out would leave its
    // type unknown to the registry while the components above still registered.
    Registry<IDataModel>::Add<TechnologyModel>();
    Registry<IDataModel>::Add<TechnologyIncubatorModel>();

    ComponentClasses::Add<SkillManager, SkillNavigationBar, SkillSelectView, SkillItemView, SkillDetailView,
                          SkillPointView, SkillCastFailedView>();
    Registry<IDataModel>::Add<SkillModel>();
}

}  // namespace app
