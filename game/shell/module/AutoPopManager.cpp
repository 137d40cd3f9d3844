/*
 * Keeps the waiting dialogs in a map sorted by falling priority and takes at most one from its
 * front in each Update.
 */
#include "game/shell/module/AutoPopManager.h"

#include "framework/input/InputEventDispatcher.h"
#include "framework/ui/UIManager.h"

namespace game {

AutoPopManager& AutoPopManager::Instance() {
    Ref<AutoPopManager>& instance = Static<Ref<AutoPopManager>>();
    if (!instance) {
        instance = SceneObject::Create("AutoPopManager")->AddComponent<AutoPopManager>();
        // Kept across scene changes, so waiting entries are not lost with the scene that pushed
        // them.
        instance->Node().MakePersistent();
    }
    return *instance;
}

void AutoPopManager::PushAutoPopUI(std::shared_ptr<UIParameter> parameter, int priority,
                                   Delegate<void(int)> showCallback, Delegate<bool()> isWanted) {
    // A multimap puts equal keys behind one another, so dialogs of the same priority open in the
    // order they were pushed.
    _priorityList.emplace(priority, AutoPopInfo{std::move(parameter), std::move(showCallback), std::move(isWanted)});
}

void AutoPopManager::Update() {
    if (_priorityList.empty() || Entry().UI().HasPopupWindow()) return;
    if (!Entry().InputEventDispatcher().Notthing() || Entry().InputEventDispatcher().IsGuiding()) return;
    if (_isHeld && _isHeld()) return;
    // Taken out first, so that an entry that fails does not come round again.
    const AutoPopInfo next = std::move(_priorityList.extract(_priorityList.begin()).mapped());
    // An unwanted entry still uses up this frame's turn; the next one is looked at in the next
    // Update.
    if (next.isWanted()) next.showCallback(Entry().UI().ShowUI(next.parameter));
}

}  // namespace game
