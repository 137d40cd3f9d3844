/*
 * Runs one visit in a fixed order: receive, treat, pay, carry the pet back, hand it over. Serve
 * holds that sequence and leaves the treatment to the salon's or clinic's Treat, which draws a
 * random table entry and takes its places and animation from it. Effects and employee sounds start
 * inside the steps and end in EndEffect, which UpdateEmployee also calls where the effect may not
 * stay.
 */
#include "game/service/strategies/StrategyTreatment.h"

#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Random.h"

namespace game {
namespace {

using namespace SimWorldConst;

struct Treatment {
    const char* work;
    const char* staffPlace;
    const char* petPlace;
    const char* effect = nullptr;
    const char* sound = nullptr;
};

constexpr std::array SalonTreatments{
    Treatment{AnimWash, SpikeStaffTub, SpikePetTub, EffectBath},
    Treatment{AnimDryer, SpikeStaffTable, SpikePetTable, EffectDry, SoundSalonDry},
    Treatment{AnimCut, SpikeStaffTable, SpikePetTable, EffectCut, SoundSalonCut},
};

constexpr std::array ClinicTreatments{
    Treatment{AnimDiagnosis, SpikeStaffOperation, SpikePetOperation},
    Treatment{AnimFeeding, SpikeStaffOperation, SpikePetOperation},
    Treatment{AnimInjections, SpikeStaffOperation, SpikePetOperation},
    Treatment{AnimSurgery, SpikeStaffSurgery, SpikePetSurgery},
};

const Treatment& Draw(std::span<const Treatment> treatments) {
    // The size is passed as the upper bound, so Range must leave it out: three salon entries need
    // an index of 0, 1 or 2. The reference points into a static table and stays valid while Treat
    // is suspended.
    return treatments[Random::Range(0, static_cast<int>(treatments.size()))];
}

void Sob(Npc& pet) {
    constexpr int Cat = 1, Dog = 2;
    if (pet.Genders() == Cat) pet.PlaySound(SoundSobCat, true);
    if (pet.Genders() == Dog) pet.PlaySound(SoundSobDog, true);
}

}  // namespace

void StrategyTreatment::UpdateEmployee() {
    // Done before the base class update, so the sound stopped is that of the employee held on
    // entry, if there is one.
    if (!KeepsEffectOffDuty()) EndEffect();
    StrategyDesk::UpdateEmployee();
}

void StrategyTreatment::ShowEffect(std::string_view effect) {
    _room->ShowEffectModel(fmt::format("{}_{}", _spikePrefix, effect), true);
}

void StrategyTreatment::EndEffect() {
    _room->ShowEffectModel({}, false);
    if (_staff) _staff->StopSound();
}

Task<> StrategyTreatment::Serve() {
    co_await Receive();
    SendCustomerToSofa();
    co_await Treat();

    TakePayment(*_staff);
    _customer->ActionMove(Spike(SpikeCustomerExchange));
    // Adds trash only where none lies yet, so visits do not pile it up.
    if (_room->TrashCount() <= 0 && !World().HasBuff(BuffType::NoTrash)) _room->SetTarsh(Spike(SpikeTrash));
    co_await CarryPetTo(Spike(SpikeStaffExchange));
    co_await PutPetDown(Spike(SpikePetExchange));

    HandBack();
    _room->OnGalleryAction(_pet->ID);
    _room->OnServeAction();
}

void StrategyTreatment::HandBack() {
    ReportServed(*_customer);
    const SectorType next = _roomData->NextSector();
    // A VIP never gives up waiting, and so must not be sent to a shop that is not there.
    const bool goesOn = !_customer->IsVip() || (SendsVipsOn() && World().HasSectorOfBuilding(next));
    if (next == SectorType::Null || !goesOn) return SendCustomerHome();

    _pet->ActionFollow(*_customer);
    _customer->SectorType = next;
    _customer->RoomId = 0;
    World().DispatchCustomer(*_customer, 0);
}

Task<> StrategySalon::Treat() {
    const Treatment& treatment = Draw(SalonTreatments);
    co_await CarryPetTo(Spike(treatment.staffPlace));
    co_await PutPetDown(Spike(treatment.petPlace));
    co_await Step([this, &treatment](NpcCallback done) {
        // Built into a string_view, which must not be null, so each salon entry needs an effect;
        // the sound may be missing.
        ShowEffect(treatment.effect);
        if (treatment.sound) _staff->PlaySound(treatment.sound, true);
        BeginWork(treatment.work, done);
    });
    EndEffect();
}

Task<> StrategyClinic::Treat() {
    const Treatment& treatment = Draw(ClinicTreatments);
    co_await CarryPetTo(Spike(treatment.staffPlace));
    co_await PutPetDown(Spike(treatment.petPlace));

    co_await WalkTo(Spike(SpikeStaffTable));
    co_await Step([this](NpcCallback done) {
        ShowEffect(EffectPre);
        _staff->PlaySound(TreatPrepare, true);
        _staff->ActionDo(AnimPrepare, WorldInfo().PrepareDuration, false, done);
    });
    EndEffect();

    co_await Step([this, &treatment](NpcCallback done) {
        Sob(*_pet);
        // The walk to the table took the vet away from the pet, so the work is given its place.
        BeginWork(treatment.work, done, &Spike(treatment.staffPlace));
    });
    // Only here: a pet cries on while its vet is away, until somebody has finished its treatment.
    _pet->StopSound();
}

}  // namespace game
