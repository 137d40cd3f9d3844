/*
 * Registers what surrounds serving customers: the displays shown for people, the doors and
 * environment, and reservations for single guests and teams. Reservations are the one group here
 * with a data model, entered beside its components.
 */
#include "app/Classes.h"
#include "game/service/ambient/Door.h"
#include "game/service/ambient/GameEnvironment.h"
#include "game/service/npc/CustomerMessageDialog.h"
#include "game/service/npc/Displays.h"
#include "game/service/npc/PuppetShadow.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/service/reservation/ReservationModel.h"
#include "game/service/reservation/SingleReservationView.h"
#include "game/service/reservation/TeamReservationNotice.h"
#include "game/service/reservation/TeamReservationView.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

using namespace game;

void RegisterServiceClasses() {
    ComponentClasses::Add<PuppetShadow, EmojiDisplay, NameDisplay, TagDisplay, ProgressDisplay, CleanerStatus,
                          CustomerMessageDialog>();
    ComponentClasses::Add<Door, GameEnvironment>();

    // Single and team reservations share one manager and one model; only their views differ, and a
    // team adds a notice and reward tiers.
    ComponentClasses::Add<ReservationManager, SingleReservationView, SingleReservationItemView, TeamReservationNotice,
                          TeamReservationView, TeamRewardTier>();
    Registry<IDataModel>::Add<ReservationModel>();
}

}  // namespace app
