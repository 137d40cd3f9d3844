// A fixed line through the scene, found by the name of its node: what a PathMover follows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class WaypointPath : public Component {
public:
    // Null when the scene has no path of that name.
    static Ref<WaypointPath> Find(std::string_view name);

    // In the world; at least two.
    std::vector<Vector3> Points() const;

protected:
    void Awake() override;

private:
    // "x y z, x y z, ...", in the node's own space.
    std::string _points;
    std::vector<Vector3> _local;

    DESCRIBE(WaypointPath, (), _points)
};

}  // namespace platform
