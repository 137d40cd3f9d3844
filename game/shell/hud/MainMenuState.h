// The buttons and badges that features have asked the main menu to show.
#pragma once

namespace game {

struct MainMenuState {
    int missionBadge = 0;
    int techBadgeNumber = 0;
    int reservationClaimNumber = 0;
    int unReadNumber = 0;
    int adTime = 0;
    bool reservationIdle = false;
    bool reservationActive = false;
    bool messageActive = false;
    bool dailyReward = false;
    bool location = false;
    bool galleryNew = false;
    bool galleryUp = false;
    bool boostLimit = false;
    bool fever = false;
};

}  // namespace game
