// The base of the notices that features place under the main menu's campaign anchors.
#pragma once

#include "platform/scene/Component.h"

namespace game {

class CampaignNotice : public platform::Component {
public:
    // The head-up display slides in or out.
    virtual void PlayShowAnimation(bool /*show*/) {}
};

}  // namespace game
