/*
 * Carries a training from its payment to the chosen add-on. TrainingEmployee takes the price and
 * appends a record with an end time; once that has passed, the offers are drawn into the record by
 * whichever comes first of Update, GetOffers and ChooseEmployeeAddon, or at once by
 * ImmediateCompletion. Choosing moves one offer to the employee and drops the record.
 */
#include "game/staff/employees/AddonIncubator.h"

#include "game/shell/module/GameUtil.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

void ReportSpending(ItemType item, int price, std::string source) {
    Module<GameTrack>()->ResourceTrack(
        {.trackType = ResourceTrackType::Consume, .resType = item, .resSrouce = std::move(source), .quantity = price});
}

}  // namespace

void AddonIncubator::Update() {
    // IncubationCompleted is signalled inside this loop, so its listeners must not add or remove a
    // training: that would invalidate the reference and the iteration.
    for (AddonIncubatorInfo& training : _model.IncubatorInfos) DrawOffersIfDue(training);
}

bool AddonIncubator::TrainingEmployee(std::uint32_t serial, int mode) {
    const auto employee = _data.roster->GetInfo(serial);
    const EmployeeTrainingInfo* row = _data.trainingModes.EmployeeTrainingInfos.Find(mode);
    // An employee with 7 add-ons may still train, since just one offer is kept; with 8 they may
    // not. A second training is refused because records are found and removed by serial alone.
    if (!employee || !row || std::ssize(employee->Addons) >= MaxAddons || _model.GetAddonIncubator(serial))
        return false;
    if (!Module<Player>()->ConsumeItem(row->ConsumptionType, row->ConsumptionQuantity)) return false;
    // The wallet reports cash by itself.
    if (row->ConsumptionType == ItemType::Token)
        ReportSpending(ItemType::Token, row->ConsumptionQuantity, "token_improve");

    _model.IncubatorInfos.push_back(
        {.Target = serial, .TrainingMode = mode, .EndTime = TimeUtil::GetTimeStamp() + row->TimeSpent});
    _data.SaveData();
    return true;
}

bool AddonIncubator::ImmediateCompletion(std::uint32_t serial) {
    AddonIncubatorInfo* training = _model.GetAddonIncubator(serial);
    const TimeStamp remaining = training ? training->Remaining() : 0;
    // Zero stands for no training as well as for one that has ended, so neither can cost gems.
    if (remaining == 0) return false;
    const int gems = GameUtil::Time2GemNumber(static_cast<double>(remaining));
    if (!Module<Player>()->ConsumeItem(ItemType::Gem, gems)) return false;
    ReportSpending(ItemType::Gem, gems, "gem_improve");

    // The end time must move to now before the draw, which does nothing while time remains.
    training->EndTime = TimeUtil::GetTimeStamp();
    DrawOffersIfDue(*training);
    _data.SaveData();
    return true;
}

std::vector<EmployeeAddonModelInfo> AddonIncubator::GetOffers(std::uint32_t serial) {
    AddonIncubatorInfo* training = _model.GetAddonIncubator(serial);
    if (!training || training->Remaining() > 0) return {};
    DrawOffersIfDue(*training);
    return training->AddonModelInfos;
}

bool AddonIncubator::ChooseEmployeeAddon(std::uint32_t serial, int index) {
    // This is a copy, so the chosen offer outlives the removal of its record below. It is empty
    // for a training that is missing or still running, and then every index is refused.
    const auto offers = GetOffers(serial);
    if (index < 0 || index >= std::ssize(offers)) return false;

    const auto employee = _data.roster->GetInfo(serial);
    employee->Addons.push_back(offers[index]);
    employee->Cost = CostAfterTraining(employee->Cost);
    _model.RemoveAddonIncubator(serial);
    _data.SaveData();
    Module<SimWorld>()->EmployeeAddAddon(employee->RoomID, serial, offers[index]);
    return true;
}

// No offer repeats an add-on, is better than the employee, or would be one too many of its quality. The offers are not
// saved here: if the game ends first they are drawn again.
void AddonIncubator::DrawOffersIfDue(AddonIncubatorInfo& training) {
    if (!training.AddonModelInfos.empty() || training.Remaining() > 0) return;
    // Neither lookup is checked: Reconcile drops trainings without an employee or a mode, and
    // TrainingEmployee starts none. Whoever takes an employee off the roster must end their
    // training too.
    const auto employee = _data.roster->GetInfo(training.Target);
    const EmployeeTrainingInfo& mode = *_data.trainingModes.EmployeeTrainingInfos.Find(training.TrainingMode);

    std::vector<EmployeeAddonModelInfo> taken = employee->Addons;
    for (int i = 0; i < mode.AddonNumber; ++i) {
        const int drawn = mode.RandomQuality();
        // A quality that is not allowed falls back to common. A rare employee with two rare
        // add-ons can be offered one more rare; the next rare draw turns common, as an epic one
        // would. Common add-ons have no limit, since their fallback is common again.
        const bool isAllowed = drawn <= employee->Quality &&
                               std::ranges::count(taken, drawn, &EmployeeAddonModelInfo::Quality) < MaxAddonsOfQuality;
        if (const auto offer = _data.addons.RandomAddon(isAllowed ? drawn : QualityType::Common, taken)) {
            taken.push_back(*offer);
            training.AddonModelInfos.push_back(*offer);
        }
    }
    // With nothing drawn there is no signal, and the next call tries again.
    if (training.AddonModelInfos.empty()) return;
    SaveRecord(_data.roster);
    IncubationCompleted(training.Target);
}

}  // namespace game
