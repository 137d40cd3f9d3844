/*
 * Walks the element tree of the floor plan and gathers lots, model placements, way-points and
 * ground rectangles into one FloorPlan. A visited element works on its own copy of its parent's
 * Frame, adds its transform and passes the result to its children. The declaration of a placed
 * model is walked in the same way, so marks inside a model end up in world space. BuildWorld
 * writes the result as two tables and a baked navigation mesh, and belongs before BuildIndexes,
 * which lists the tables that it finds.
 */
#include "tools/content/FloorPlan.h"

#include <algorithm>
#include <map>

#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/storage/Crypto.h"
#include "tools/content/DerivedTables.h"

namespace tools {
namespace {

using namespace platform;

// What a mark inherits from the elements round it, across placed models too.
struct Frame {
    // Adding zero at the end turns a negative zero, which rounding can leave, into a plain one.
    Vector3 Position() const {
        // To the millimetre, so that the same place reached by two routes compares equal.
        return glm::round(Vector3(toWorld[3]) * 1000.0f) / 1000.0f + 0.0f;
    }
    // Lengths are not negative, so a mirrored frame keeps a positive scale here; the mirroring
    // shows in the position and the yaw.
    Vector3 Scale() const { return {glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])}; }
    // Marks stand upright, so only the turn about Y counts.
    float Yaw() const { return std::round(glm::degrees(std::atan2(toWorld[2].x, toWorld[2].z))); }
    Quaternion Rotation() const { return Euler({0, Yaw(), 0}); }

    Matrix4 toWorld{1};
    // Set by the enclosing lot, as is the prefix; 0 outside a lot.
    int room = 0;
    std::string prefix;
    int number = 1;
};

class Surveyor {
public:
    explicit Surveyor(const Catalog& catalog) : _catalog(catalog) {}

    FloorPlan Run() {
        const auto plan = _catalog.Find(FloorPlan::Address);
        if (!plan) throw Error("no floor plan is declared at \"{}\"", FloorPlan::Address);
        // The children start from an identity frame, so a position on the plan element itself has
        // no effect.
        VisitChildren(*plan, {});
        return std::move(_plan);
    }

private:
    void VisitChildren(const Element& element, const Frame& frame) {
        for (const Element& child : element.children) Visit(child, frame);
    }

    void Visit(const Element& element, Frame frame) {
        // Plain parts of a model are skipped with all that they contain. A Group is entered
        // because it may hold marks.
        if (!element.IsForTools() && element.name != "Group") return;
        // Move, turn, then scale within the parent's space, so that the offsets of children are
        // turned and scaled along with the element.
        frame.toWorld = glm::translate(frame.toWorld, element.GetOr("position", Vector3(0))) *
                        glm::mat4_cast(element.GetOr("rotation", NoRotation));
        frame.toWorld = glm::scale(frame.toWorld, element.GetOr("scale", Vector3(1)));
        frame.number = element.GetOr("number", frame.number);

        if (element.name == "Group") return VisitGroup(element, frame);
        if (element.name == "plan:Lot") return VisitLot(element, frame);
        if (element.name == "plan:Place") return Place(element, frame);
        if (element.name == "plan:Point") return AddWayPoint(element, frame);
        if (element.name == "plan:Walkable") return AddRect(element, frame, _plan.ground.walkable);
        if (element.name == "plan:Block") return AddRect(element, frame, _plan.ground.blocked);
        element.Fail("is not a mark of the floor plan");
    }

    void VisitGroup(const Element& group, Frame frame) {
        VisitChildren(group, frame);
        // The children are surveyed a second time, reflected through the group's own origin;
        // across x, a yaw of 90 becomes -90. Room and number stay the same, so a lot, or a named
        // mark off the mirror line, fails as a duplicate, while a ground rectangle simply gets a
        // twin.
        if (const std::string* axis = group.Find("mirror")) {
            frame.toWorld = glm::scale(frame.toWorld, *axis == "x" ? Vector3(-1, 1, 1) : Vector3(1, 1, -1));
            VisitChildren(group, frame);
        }
    }

    void VisitLot(const Element& lot, Frame frame) {
        lot.AllowOnly({"id", "position", "size", "capacity", "prefix", "number"});
        frame.room = lot.Get<int>("id");
        frame.prefix = lot.GetOr<std::string>("prefix", "");
        // Unlike a placement or a way-point, a lot may not be repeated even at the same position.
        if (_plan.FindLot(frame.room)) lot.Fail(fmt::format("room {} already has a lot", frame.room));
        _plan.lots.push_back({frame.room, frame.Position(), lot.Get<Vector2>("size"), lot.GetOr("capacity", 0)});
        VisitChildren(lot, frame);
    }

    void Place(const Element& mark, const Frame& frame) {
        mark.AllowOnly({"group", "model", "position", "rotation", "scale", "number"});
        const std::string group = GroupName(mark, frame), model = mark.Get("model");

        // Every level of a room repeats the marks of its furniture.
        auto& placed = _plan.placements.AssetInfos[group];
        // A repeat in the same position is dropped without entering its model, whose marks the
        // first one brought in. Different models may share a group.
        if (const auto known = std::ranges::find(placed, model, &game::AssetInfo::Path); known != placed.end()) {
            if (known->Position == frame.Position()) return;
            mark.Fail(fmt::format("\"{}\" already has this model in another place", group));
        }
        placed.push_back({group, frame.Position(), frame.Rotation(), frame.Scale(), model});
        // `placed` must not be used after this: marks inside the model may add groups to the map
        // that it refers into.
        if (const auto& declaration = Model(model)) VisitChildren(*declaration, frame);
    }

    void AddWayPoint(const Element& mark, const Frame& frame) {
        mark.AllowOnly({"name", "position", "rotation", "number"});
        std::string name = mark.Get("name");
        // Prefix "a", name "chair" and number 2 give "a_chair_2"; without a prefix the number is
        // not used. The floor plan check asks for a room's points by RoomSpikeInfoKey, so both
        // have to spell them alike.
        if (!frame.prefix.empty()) name = fmt::format("{}_{}_{}", frame.prefix, name, frame.number);
        if (const game::SpikeInfo* known = _plan.wayPoints.SpikeInfos.Find(name)) {
            if (known->Position == frame.Position()) return;
            mark.Fail(fmt::format("\"{}\" is already somewhere else: it must not move from level to level", name));
        }
        _plan.wayPoints.SpikeInfos.TryAdd(name, {name, frame.Position(), frame.Rotation()});
    }

    static void AddRect(const Element& mark, const Frame& frame, std::vector<GroundRect>& rects) {
        mark.AllowOnly({"size", "position", "rotation"});
        const Vector3 position = frame.Position(), scale = frame.Scale();
        const Vector2 center(position.x, position.z),
            half = mark.Get<Vector2>("size") * Vector2(scale.x, scale.z) / 2.0f;
        // A 4 by 2 rectangle at (10, 3) is stored as (8, 2) to (12, 4). The corners are those
        // before turning; the yaw goes beside them.
        rects.push_back({center - half, center + half, frame.Yaw()});
    }

    static std::string GroupName(const Element& mark, const Frame& frame) {
        try {
            // In room 803, "room_{room}_lv1" becomes "room_803_lv1", and {digit} is 3.
            return fmt::format(fmt::runtime(mark.Get("group")), fmt::arg("room", frame.room),
                               fmt::arg("digit", frame.room % 10), fmt::arg("prefix", frame.prefix),
                               fmt::arg("number", frame.number));
        } catch (const fmt::format_error&) {
            mark.Fail("group: only {room}, {digit}, {prefix} and {number} can be filled in");
        }
    }

    // None for an unknown address, which the content check reports.
    const std::optional<Element>& Model(const std::string& address) {
        // Misses are remembered too. The caller still walks the returned element while deeper
        // models are added, which works because a std::map keeps references to its entries valid.
        const auto [entry, isNew] = _models.try_emplace(address);
        if (isNew) entry->second = _catalog.Find(address);
        return entry->second;
    }

    const Catalog& _catalog;
    std::map<std::string, std::optional<Element>> _models;
    FloorPlan _plan;
};

}  // namespace

FloorPlan FloorPlan::Survey(const Catalog& catalog) { return Surveyor(catalog).Run(); }

const FloorPlan::Lot* FloorPlan::FindLot(int id) const {
    // The result points into `lots`, so it may dangle once another lot is added.
    const auto found = std::ranges::find(lots, id, &Lot::id);
    return found == lots.end() ? nullptr : &*found;
}

void BuildWorld(const ContentFolders& folders) {
    Catalog catalog;
    catalog.AddFolder(folders.source);
    // A mark at fault throws here, before any of the files below is written.
    const FloorPlan plan = FloorPlan::Survey(catalog);

    WriteFile(TablePath(folders.output, game::SimWorldAssets::TableName), ToJson(plan.placements));
    WriteFile(TablePath(folders.output, game::SpikeDataTable::TableName), ToJson(plan.wayPoints));

    WriteFile(folders.output / "world/navigation.xml",
              fmt::format(R"(<Content><NavMesh address="{}" baked="{}"/></Content>)", FloorPlan::NavMeshAddress,
                          ToBase64(NavMesh::Bake(plan.ground))));
}

}  // namespace tools
