// Every way-point and group that the rooms ask for exists, and can be walked to.
#include "tools/content/ContentCheck.h"
#include "tools/content/FloorPlanCheck.h"

namespace tools {

CONTENT_RULE(FloorPlanHolds) {
    for (std::string& problem : CheckFloorPlan(FloorPlan::Survey(platform::Assets::GetCatalog()))) {
        check.Report(std::move(problem));
    }
}

}  // namespace tools
