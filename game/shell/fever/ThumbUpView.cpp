/*
 * Converts the thumb's world position to the interface, since the target is there too, and flies
 * the view to the button in half a second.
 */
#include "game/shell/fever/ThumbUpView.h"

#include "framework/ui/UIManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/scene/WorldScene.h"
#include "platform/animation/Tween.h"

namespace game {

void ThumbUpView::OnShow() {
    constexpr float FlightTime = 0.5f;
    UIController::OnShow();
    Node().SetPosition(WorldScene::WorldToUI(Data<ThumbUpViewData>().startPos));
    Tween(this, MoveTo(&Node(), Module<Player>()->GetFeverNodePos(), FlightTime)).OnComplete([this] {
        // The point is reported on landing, before the view closes.
        Module<Player>()->OnAddFever();
        Entry().UI().CloseUI(Serial());
    });
}

}  // namespace game
