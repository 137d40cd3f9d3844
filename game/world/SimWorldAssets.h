// Which models stand where in the world, in named groups.
#pragma once

#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "platform/core/Math.h"

namespace game {

// One model at its place, in world space.
struct AssetInfo {
    std::string ID;
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    Vector3 Scale{1};
    std::string Path;
    DESCRIBE(AssetInfo, (), ID, Position, Rotation, Scale, Path)
};

struct SimWorldAssets : DataTable<AssetInfo> {
    static constexpr char TableName[] = "Quilbet";

    // Null when there is no such group.
    const std::vector<AssetInfo>* GetInfos(const std::string& id) const { return AssetInfos.Find(id); }

    OrderedMap<std::string, std::vector<AssetInfo>> AssetInfos;
    DESCRIBE(SimWorldAssets, (), AssetInfos)
};

}  // namespace game
