// What the research screens are opened with.
#pragma once

#include "framework/ui/UIParameter.h"
#include "game/staff/technology/TechnologyTreeRuntimeData.h"

namespace game {

struct TechnologyTreeViewData : UIArgs {
    explicit TechnologyTreeViewData(std::shared_ptr<const TechnologyTreeRuntimeData> tree, int lookTarget = 0)
        : Tree(std::move(tree)), LookTarget(lookTarget) {}

    std::shared_ptr<const TechnologyTreeRuntimeData> Tree;
    // The technology to select; 0 for none.
    int LookTarget;
};

}  // namespace game
