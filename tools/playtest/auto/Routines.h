// What the automatic player knows about each feature. A routine begins on a clear screen, reads the game's state and,
// if there is something to do, does it by taps and answers true. It may leave its views open.
#pragma once

#include "tools/playtest/auto/Hands.h"

namespace playtest::routines {

// Dialogs.cpp: answers or closes the topmost dialog. False when there is none.
bool AnswerDialog(Hands& hands);

// Spending.cpp: rooms, their add-ons and the vault, and research.
bool BuyWhatIsBest(Hands& hands);
bool BuyWhatIsAffordable(Hands& hands);
bool HurryBuilding(Hands& hands);
bool HurryResearch(Hands& hands);
bool DirectCleaners(Hands& hands);

// Staff.cpp
bool FillVacancy(Hands& hands);
bool PlaceSpareEmployee(Hands& hands);
bool TrainEmployee(Hands& hands);
bool CastSkill(Hands& hands);

// Goals.cpp
bool ClaimMission(Hands& hands);
bool KeepAppointments(Hands& hands);
bool HostTeam(Hands& hands);
bool ClaimSeasonReward(Hands& hands);
bool CollectPets(Hands& hands);

// Story.cpp
bool ReplyToFriend(Hands& hands);
bool DisplayGift(Hands& hands);

// Rewards.cpp
bool ClaimDailyReward(Hands& hands);
bool ClaimVideoGems(Hands& hands);
bool EmptyGemBank(Hands& hands);
bool TakeBankedCash(Hands& hands);
bool TakeVideoOffer(Hands& hands);
bool BoostProfit(Hands& hands);
bool SpinWheel(Hands& hands);
bool StartFever(Hands& hands);
bool FollowLuckyCat(Hands& hands);

}  // namespace playtest::routines
