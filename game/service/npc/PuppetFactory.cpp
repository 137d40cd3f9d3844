/*
 * Loads puppet templates and animator controllers into maps, then assembles puppets from them
 * under one root object. Preload fills the maps and the shadow template, and has to finish before
 * either CreatePuppet is called, since they look up what it stored. Both overloads instantiate a
 * body, attach its parts and hand it to Enliven, which adds the PuppetEntity and puts it in the
 * list that Update walks.
 */
#include "game/service/npc/PuppetFactory.h"

#include "framework/assets/AssetBlock.h"
#include "framework/log/GameLog.h"
#include "framework/tables/DataTableManager.h"
#include "game/staff/employees/EmployeeDataTable.h"
#include "game/world/SimWorldConst.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"

namespace game {
namespace {

constexpr char RootName[] = "PuppetRoot";
constexpr char HeadNode[] = "p_head";
constexpr char ShadowAsset[] = "Assets/GameRes/GameScene/prefab/NpcShadow";
constexpr int PuppetLayer = 8;

const EmployeeDataTable& Employees() { return Table<EmployeeDataTable>(EmployeeDataTable::TableName); }
const EmployeeWorkWearDataTable& WorkWear() {
    return Table<EmployeeWorkWearDataTable>(EmployeeWorkWearDataTable::TableName);
}

template <class Key>
using Addresses = std::vector<std::pair<Key, std::string>>;

// The key is the ID in the row itself, not the key of the table's map, so the later lookups must
// use row IDs.
Addresses<int> AssetPaths(const auto& rowsById) {
    Addresses<int> addresses;
    for (const auto& [id, row] : rowsById) addresses.emplace_back(row.ID, row.AssetPath);
    return addresses;
}

bool IsAnimal(PuppetType type) {
    return type == PuppetType::Pet || type == PuppetType::Leo || type == PuppetType::Fish;
}

}  // namespace

Ref<PuppetFactory> PuppetFactory::CreateFactory(AssetBlock& assetBlock) {
    return SceneObject::Create("PuppetFactory")->AddComponent<PuppetFactory>(assetBlock);
}

void PuppetFactory::Awake() {
    _root = SceneObject::Create(RootName, &Node());
    _root->SetTag(RootName);
}

// Animators are keyed by name, models by id. The task ends after the shadow and all four maps have
// been loaded.
Task<> PuppetFactory::Preload(std::span<const PuppetInfo> puppets) {
    Addresses<std::string> animators;
    for (const auto& row : Table<PuppetAnimationDataTable>(PuppetAnimationDataTable::TableName).PuppetAnimationInfos) {
        animators.emplace_back(row.AnimatorName, row.AssetPath);
    }
    Addresses<int> models;
    for (const PuppetInfo& row : puppets) models.emplace_back(row.PuppetID, row.TemplatePath);

    std::vector<Task<>> loads{
        _assetBlock.ConcurrentLoadAssetToDic(std::move(animators), _animators),
        _assetBlock.ConcurrentLoadAssetToDic(std::move(models), _puppets),
        _assetBlock.ConcurrentLoadAssetToDic(AssetPaths(Employees().EmployeeInfos), _employeeHeads),
        _assetBlock.ConcurrentLoadAssetToDic(AssetPaths(WorkWear().EmployeeWorkWearInfos), _workWear),
    };
    _shadow = co_await _assetBlock.LoadAssetAsync<Template>(ShadowAsset);
    co_await WhenAll(std::move(loads));
}

Ref<PuppetEntity> PuppetFactory::CreatePuppet(const PuppetInfo& row) {
    if (row.Category == PuppetType::Pet) GameLog::Info("puppet : {0}", row.PuppetID);
    // On a std::map, [] adds an empty asset for an unknown id, so an id that was never loaded and
    // one without a template both end in the error below.
    const Asset<Template>& model = _puppets[row.PuppetID];
    if (!model) {
        Log::Error("Puppet {} has no model", row.PuppetID);
        return nullptr;
    }
    const Ref<SceneObject> body = model->Instantiate(_root);
    if (!IsAnimal(row.Category)) _shadow->Instantiate(body);
    return Enliven(*body, row.Genders, row.Animators);
}

Ref<PuppetEntity> PuppetFactory::CreatePuppet(int employeeId, SectorType sector) {
    const EmployeeInfo* employee = Employees().GetInfo(employeeId);
    // An unknown employee gives null here too, so the one test of wear below covers both rows. It
    // must come first there, because the lookup after it reads wear->ID.
    const auto* wear = employee ? WorkWear().GetWorkWearInfo(sector, employee->Genders, employee->SkinColor) : nullptr;
    if (!wear || !_employeeHeads[employeeId] || !_workWear[wear->ID]) {
        Log::Error("Employee {} has no model for sector {}", employeeId, static_cast<int>(sector));
        return nullptr;
    }
    const Ref<SceneObject> body = _workWear[wear->ID]->Instantiate(_root);
    // The work wear is the body, and the head hangs from its p_head node, which the template has
    // to contain.
    _employeeHeads[employeeId]->Instantiate(&*body->FindDescendant(HeadNode));
    _shadow->Instantiate(body);
    return Enliven(*body, employee->Genders, wear->Animation);
}

// Call this once the head and shadow are attached: the layer is set on the objects that are below
// the body at that moment.
Ref<PuppetEntity> PuppetFactory::Enliven(SceneObject& body, int genders, const std::vector<std::string>& animators) {
    body.SetPositionAndRotation(SimWorldConst::DefaultPosition, NoRotation);
    body.SetLayerRecursively(PuppetLayer);
    const auto puppet = body.AddComponent<PuppetEntity>();
    puppet->Genders = genders;
    for (const std::string& name : animators) {
        // A name without a loaded controller is left out, and the puppet is still made.
        if (const auto& controller = _animators[name]) puppet->Animators[name] = controller;
    }
    return _entities.emplace_back(puppet);
}

// The size is read again at each step: if the second of three puppets makes a fourth, the fourth
// gets its heartbeat in the same frame.
void PuppetFactory::Update() {
    // By index, since a callback may have more puppets made.
    for (std::size_t i = 0; i < _entities.size(); ++i) Guard([&] { _entities[i]->Heartbeat(); });
}

}  // namespace game
