/*
 * Hands a module its event pool, then makes it close its own popups before its sub-modules' on the
 * close-dialog event.
 */
#include "game/shell/module/GameModule.h"

#include "game/shell/module/GameEvents.h"

namespace game {

void GameModule::SetModuleEventPool(Ref<EventPool> eventPool) {
    _eventPool = std::move(eventPool);
    AddModuleEventListener(CloseDialogEventArgs::EventId, [this] {
        CloseDialog();
        CloseSubModuleDialog();
    });
}

}  // namespace game
