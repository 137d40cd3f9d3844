/*
 * Follows the views that a module opens, with one current record for each view class. Show and
 * AutoPop pass their parameter through Follow, whose callbacks fill in the record as the view
 * loads or fails. Everything else asks Listed, which treats an outdated record as none.
 */
#include "game/shell/module/ModuleBase.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/ui/UIManager.h"
#include "game/shell/module/AutoPopManager.h"

namespace game {

// Shared by the map, the callbacks and the waiting coroutines, so it stays valid after it has left
// the map.
struct ModuleBase::ViewRecord {
    // A view that failed or has gone no longer counts: its serial may belong to another by now.
    bool IsCurrent() const { return serial != UIManager::NoSerial && (loading || view); }

    int serial = UIManager::NoSerial;
    bool loading = true;
    Ref<UIController> view;
};

ModuleBase::Record ModuleBase::Listed(std::type_index type) const {
    const Record record = _views.ValueOr(type);
    return record && record->IsCurrent() ? record : nullptr;
}

Ref<UIController> ModuleBase::Shown(std::type_index type) const {
    const Record record = Listed(type);
    return record ? record->view : nullptr;
}

ModuleBase::Record ModuleBase::Follow(UIParameter& parameter) {
    const Record record = std::make_shared<ViewRecord>();
    parameter.ShowAborted = [record](int) { record->loading = false; };
    parameter.ShowComplete = [record](int, Ref<UIController> view) {
        record->loading = false;
        record->view = std::move(view);
    };
    return record;
}

Task<Ref<UIController>> ModuleBase::Show(std::type_index type, std::shared_ptr<UIParameter> parameter) {
    Record record = Listed(type);
    if (!record) {
        // The callbacks are attached before ShowUI gets the parameter, so that no outcome is
        // missed.
        record = _views[type] = Follow(*parameter);
        record->serial = Entry().UI().ShowUI(parameter);
    }
    // The second condition ends the wait when the view is closed or replaced while loading.
    // Callers that ask for the same class meanwhile wait on the same record and get the same view.
    co_await WaitUntil([&] { return !record->loading || Listed(type) != record; });
    co_return Listed(type) == record ? record->view : nullptr;
}

void ModuleBase::AutoPop(std::type_index type, std::shared_ptr<UIParameter> parameter, int priority,
                         Delegate<bool()> isWanted) {
    const Record record = Follow(*parameter);
    const auto list = [this, type, record](int serial) {
        // Listed only when its turn comes, so HasUI stays false while the dialog is queued.
        record->serial = serial;
        _views[type] = record;
    };
    const auto isDue = [this, type, isWanted] { return !Listed(type) && (!isWanted || isWanted()); };
    AutoPopManager::Instance().PushAutoPopUI(std::move(parameter), priority, {this, list}, {this, isDue});
}

Task<> ModuleBase::Close(std::type_index type) {
    const Record record = Listed(type);
    if (!record) co_return;
    // Erased before the exit plays, so HasUI turns false at once and a new ShowUI opens a fresh
    // view instead of getting the leaving one.
    _views.erase(type);
    if (record->view) co_await record->view->ExitView();
    // Tested again because the view may have gone during the exit. A view that was still loading
    // has no exit to play and comes straight here.
    if (record->IsCurrent()) Entry().UI().CloseUI(record->serial);
}

void ModuleBase::CloseDialog() {
    // A copy, since a closing view may make its module open or close another.
    for (const auto& [type, record] : OrderedMap(_views)) {
        // Clearing the serial makes the record outdated, which also ends a Show that waits on it.
        // Views that ForceCloseUI declines stay listed.
        if (Listed(type) == record && Entry().UI().ForceCloseUI(record->serial)) record->serial = UIManager::NoSerial;
    }
}

Task<bool> ModuleBase::ShowVideo(std::string page) {
    // Empty means no answer yet, while a refusal is a stored false and ends the wait too. It is
    // shared so that the callback can still write to it if this coroutine has gone.
    const auto granted = std::make_shared<std::optional<bool>>();
    Entry().Ads().ShowVideoAds([granted](bool answer) { *granted = answer; }, page);
    co_await WaitUntil([granted] { return granted->has_value(); });
    co_return **granted;
}

}  // namespace game
