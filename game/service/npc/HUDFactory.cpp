/*
 * Lends out signs and bubbles made from templates that Preload must have loaded first. A sign
 * leaves the idle list of its type when it is handed out and returns through RecycleDisplay; a
 * bubble returns by itself through its onDone. Idle objects are parked at the default position,
 * not destroyed.
 */
#include "game/service/npc/HUDFactory.h"

#include <algorithm>

#include "framework/assets/AssetBlock.h"
#include "game/service/npc/CustomerMessageDialog.h"
#include "game/service/npc/Displays.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Log.h"

namespace game {
namespace {

constexpr std::pair<HUDType, const char*> DisplayAssets[] = {
    {HUDType::Status, "Assets/GameRes/GameScene/display/head_hub_status"},
    {HUDType::Emoji, "Assets/GameRes/GameScene/display/head_hub_emoji"},
    {HUDType::ProgressBar, "Assets/GameRes/GameScene/display/head_hub_progress"},
    {HUDType::Tag, "Assets/GameRes/GameScene/display/head_hub_eventmask"},
    {HUDType::Name, "Assets/GameRes/GameScene/display/head_hub_name"},
};
constexpr char MessageDialogAsset[] = "Assets/GameRes/GameScene/display/head_hub_talk";

}  // namespace

Task<> HUDFactory::Preload() {
    for (const auto& [type, address] : DisplayAssets) {
        const Asset<Template> model = co_await _assetBlock.LoadAssetAsync<Template>(address);
        _huds[type] = model;
    }
    _messageDialog = co_await _assetBlock.LoadAssetAsync<Template>(MessageDialogAsset);
}

Ref<Display> HUDFactory::GetDisplay(HUDType type, const std::string& content) {
    auto& idle = _cache[type];
    // A sign found here is not filled in again, which is why its content has to match. Callers
    // that pass an empty text, as for a progress bar, set what it shows themselves.
    const auto found = std::ranges::find_if(
        idle, [&](const auto& display) { return content.empty() || display->Content() == content; });
    if (found != idle.end()) {
        const Ref<Display> display = *found;
        // Off the list while in use, so that two NPCs never share a sign.
        idle.erase(found);
        return display;
    }

    const Asset<Template>& model = _huds[type];
    // No template is held for this type, for instance because Preload has not reached it yet.
    if (!model) return nullptr;
    const auto display = model->Instantiate<Display>(_root);
    if (display->SetContent(content)) return display;
    Log::Error("A head display cannot show \"{}\"", content);
    // A refused sign is never put on the idle list, where a later request for the same text would
    // find it.
    display->Node().Destroy();
    return nullptr;
}

void HUDFactory::RecycleDisplay(HUDType type, Display& display) {
    // Hiding drops the target; otherwise LateUpdate would move the sign back over the NPC after it
    // was parked.
    display.Hide();
    display.Node().SetPosition(SimWorldConst::DefaultPosition);
    // The type must be the one it was fetched with, since the list decides what later requests for
    // that type receive.
    _cache[type].emplace_back(&display);
}

CustomerMessageDialog& HUDFactory::GetMessageDialog() {
    if (_messageDialogs.empty()) {
        const auto made = _messageDialog->Instantiate<CustomerMessageDialog>(_root);
        made->onDone = {this, &HUDFactory::RecycleMessageDialog};
        // A new bubble goes through the idle list too, so the lines below serve both cases.
        RecycleMessageDialog(*made);
    }
    CustomerMessageDialog& dialog = *_messageDialogs.front();
    _messageDialogs.erase(_messageDialogs.begin());
    return dialog;
}

void HUDFactory::RecycleMessageDialog(CustomerMessageDialog& dialog) {
    dialog.Node().SetPosition(SimWorldConst::DefaultPosition);
    _messageDialogs.emplace_back(&dialog);
}

}  // namespace game
