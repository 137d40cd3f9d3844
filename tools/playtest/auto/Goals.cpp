/*
 * Collects what missions, appointments, team events, seasons and pets have to give. Each routine
 * first reads the live module and answers false, without a tap, if nothing is due. Otherwise it
 * opens the view, taps, and as a rule waits until the module itself shows the change. One call
 * deals with one item, so a second reward or pet is left for a later call.
 */
#include "game/goals/gallery/Gallery.h"
#include "game/goals/missions/GameMission.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/service/reservation/SingleReservationManager.h"
#include "game/service/reservation/TeamReservationManager.h"
#include "game/shell/player/Player.h"
#include "tools/playtest/auto/Routines.h"

namespace playtest::routines {

using namespace game;

bool ClaimMission(Hands& hands) {
    const Ref<GameMission> missions = Module<GameMission>();
    if (!missions->MissionUnit() || !missions->MissionUnit()->Complete()) return false;
    const int id = missions->MissionUnit()->MissionId();
    // The old id is kept because a successful claim shows either as another mission id or as no
    // mission at all.
    hands.Tap("mission_btn", [&] { return !missions->MissionUnit() || missions->MissionUnit()->MissionId() != id; });
    return true;
}

bool KeepAppointments(Hands& hands) {
    using enum SingleReservationObject::ReservationStatus;
    const Ref<SingleReservationManager> singles = Module<ReservationManager>()->Singles();
    if (!singles) return false;
    auto cards = singles->Reservations();
    std::erase_if(cards, [](const auto& card) { return !card->Show(); });
    const auto due = std::ranges::find_if(
        cards, [](const auto& card) { return card->Status() == Inactivity || card->Status() == Complete; });
    if (due == cards.end()) {
        const IMissionUnit* mission = Module<GameMission>()->MissionUnit();
        const bool wantsMore = mission && mission->Info().MissionType == MissionType::CompleteAppointment;
        // Cards that are shown but not due are left alone. Only an empty list is refreshed, and
        // then only if the mission asks for appointments, refreshes remain and a video would be
        // watched.
        if (!cards.empty() || !wantsMore || singles->RefreshLimit() == 0 || !hands.WouldWatchVideo()) return false;
        hands.Open("SingleReservationView", "reservation_btn");
        hands.Tap("refresh_btn");
        return true;
    }

    const auto status = (*due)->Status();
    // Hidden cards were dropped above so that this index counts pages. For the third shown card it
    // is 2: two swipes, then appointment[3].
    const auto page = due - cards.begin();
    hands.Open("SingleReservationView", "reservation_btn");
    for (int turned = 0; turned < page; ++turned) hands.Swipe();
    hands.Tap(fmt::format("task_list/appointment[{}]/{}", page + 1, status == Complete ? "claim_btn" : "accept_btn"),
              [&] { return (*due)->Status() != status; });
    return true;
}

bool HostTeam(Hands& hands) {
    const Ref<TeamReservationManager> teams = Module<ReservationManager>()->Teams();
    const auto event = teams ? teams->Current() : nullptr;
    // An event that is accepted but not yet over needs nothing; one that is over is claimed below,
    // and one not yet accepted is accepted.
    if (!event || (event->Accepted && !event->ReservationEnd) || !Hands::Sees("team_notice_btn")) return false;
    hands.Open("TeamReservationView", "team_notice_btn");
    if (event->ReservationEnd) {
        hands.Tap("ClaimBtn", [&] { return teams->Current() != event; });
    } else {
        hands.Tap("AccpetBtn", [&] { return event->Accepted; });
    }
    return true;
}

bool ClaimSeasonReward(Hands& hands) {
    const auto season = Module<SeasonManager>()->Data().CurSeason();
    for (int step = 0; season && step < season->CurLevel(); ++step) {
        if (!season->IsBonusClaimAble(step, false)) continue;
        hands.Open("SeasonView", "season_btn");
        // Steps count from 0 but buttons from 1, so step 4 is level_5. This tap names no effect,
        // since a reward view may have to be dismissed before the claim is awaited.
        hands.Tap(fmt::format("level_{}/free/claim_btn", step + 1));
        if (Hands::IsOpen("ClaimRewardView")) hands.Tap("ContinueBtn");
        hands.Await("the claim", [&] { return season->IsBonusClaimed(step, false); });
        return true;
    }
    return false;
}

bool CollectPets(Hands& hands) {
    const Ref<Gallery> gallery = Module<Gallery>();
    for (const GalleryInfo& pet : gallery->GalleryInfos()) {
        const int level = gallery->GetPetLevel(pet.id);
        const auto hasRisen = [&] { return gallery->GetPetLevel(pet.id) > level; };
        const bool isNew = gallery->GetPetStatus(pet.id) == Gallery::PetStatus::Unlocked;
        // A pet is due if it is unlocked but not collected, or if it has a level and its mission
        // is complete.
        if (!isNew && !(level >= 0 && gallery->MissionIsComplete(pet.id))) continue;
        if (!Module<Player>()->IsItemEnough(ItemType::Gem, gallery->GetUpgradeCost(pet.id))) continue;

        hands.Open("GalleryView", "gallery_btn");
        if (isNew) {
            hands.Tap(fmt::format("pet_{}/collect_btn", pet.id), hasRisen);
            return true;
        }
        hands.Open("GalleryDetailView", fmt::format("pet_{}/avatar_btn", pet.id));
        // When the upgrade is not yet possible, the finished mission is claimed first; the upgrade
        // button then has to raise the level.
        if (!gallery->CanUpgrade(pet.id)) hands.Tap("GalleryDetailView/claim_btn");
        hands.Tap("GalleryDetailView/upgrade_btn", hasRisen);
        return true;
    }
    return false;
}

}  // namespace playtest::routines
