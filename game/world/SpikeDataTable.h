// The way-points of the world: the named places where characters stand, sit and work.
#pragma once

#include <string>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "platform/core/Math.h"

namespace game {

struct SpikeInfo {
    std::string Name = "default";
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    // Whoever arrives keeps facing the way they came.
    bool IgnoreRotation = false;
    DESCRIBE(SpikeInfo, (), Name, Position, Rotation, IgnoreRotation)
};

struct SpikeDataTable : DataTable<SpikeInfo> {
    static constexpr char TableName[] = "QuilbetSpike";

    // A name that the table lacks gives a point at the origin.
    const SpikeInfo& GetInfo(const std::string& name) const {
        static const SpikeInfo origin;
        const SpikeInfo* found = SpikeInfos.Find(name);
        return found ? *found : origin;
    }

    OrderedMap<std::string, SpikeInfo> SpikeInfos;
    DESCRIBE(SpikeDataTable, (), SpikeInfos)
};

}  // namespace game
