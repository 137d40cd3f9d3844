/*
 * Connects the events of the player's dialogs to what they do. Awake registers all handlers once,
 * grouped by options, cheats and privacy, and sets the hooks through which billing shows tips and
 * privacy asks for consent. The dialogs only post events; settings, saving, language and quitting
 * are dealt with here. Handlers that open or close a view are tasks, so that a later step can wait
 * for it.
 */
#include "game/shell/dialogs/PlayerDialogs.h"
#include "game/goals/missions/MissionItemView.h"

#include "framework/audio/AudioManager.h"
#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/billing/BillingManager.h"
#include "framework/bridges/privacy/PrivacyModule.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/LanguageText.h"
#include "game/shell/debug/Cheats.h"
#include "game/shell/dialogs/ExitDialog.h"
#include "game/shell/dialogs/GemLackView.h"
#include "game/shell/dialogs/OptionView.h"
#include "game/shell/dialogs/PrivacyConfirmView.h"
#include "game/shell/dialogs/PrivacyView.h"
#include "game/shell/dialogs/ProcessingWaitView.h"
#include "game/shell/dialogs/SelectLanguageView.h"
#include "game/shell/dialogs/TipsDialog.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/Player.h"
#include "game/shop/GameShop.h"
#include "platform/core/Application.h"

namespace game {
namespace {

// A handler that opens the web page of that setting.
auto OpensPage(const char* setting) {
    // Keeps only the pointer, so the name must outlive the handler, as the string literals passed
    // here do. The address is looked up when the event comes.
    return [setting] { Application::OpenURL(Application::Setting(setting)); };
}

void DeleteDataAndQuit() {
    // Shared by the cheat, which runs in debug runs only, and the privacy view, which calls it in
    // any run.
    Entry().DataModel().ClearAllData();
    Application::Quit();
}

}  // namespace

void PlayerDialogs::Awake() {
    HandleOptions();
    HandleCheats();
    HandlePrivacy();

    CloseOnViewEvent<GemLackView>();
    OnViewEvent<GemLackView>(GemLackView::Events::GotoShop, &PlayerDialogs::OnGemLackViewGotoShop);

    CloseOnViewEvent<TipsDialog>();
    // Billing reports a text id; the hook turns it into the text in the current language.
    Entry().Billing().SetTipsHook({this, [this](int textId) { return ShowTipsDialog(GetText(textId)); }});

    OnViewEvent<UIManager>(UIManager::Events::Escape, &PlayerDialogs::ShowExitDialog);
    OnViewEvent<ExitDialog>(ExitDialog::Events::Confirm, [] { Application::Quit(); });
    CloseOnViewEvent<ExitDialog>(ExitDialog::Events::Cancel);
}

void PlayerDialogs::HandleOptions() {
    using enum OptionView::Events;
    OnViewEvent<MainMenuView>(MainMenuView::Events::Option, &PlayerDialogs::OnShowOptionView);
    CloseOnViewEvent<OptionView>();
    // Hands over the field itself by reference, so one function can serve both switches.
    OnViewEvent<OptionView>(MusicChange, [this](bool on) { OnAudioSwitch(_playerModel->BgmSwitch, on); });
    OnViewEvent<OptionView>(SoundChange, [this](bool on) { OnAudioSwitch(_playerModel->SfxSwitch, on); });
    OnViewEvent<OptionView>(Restore, &PlayerDialogs::OnRestore);
    OnViewEvent<OptionView>(Privacy, [this] { return ShowUI<PrivacyView>("PrivacyView"); });
    OnViewEvent<OptionView>(Service, OpensPage("termsOfServicePage"));

    OnViewEvent<OptionView>(ShowLanguageList, [this] { return ShowUI<SelectLanguageView>("LanguageList"); });
    OnViewEvent<SelectLanguageView>(SelectLanguageView::Events::SelectLanguage, &PlayerDialogs::OnSelectLanguage);
    CloseOnViewEvent<SelectLanguageView>();
}

void PlayerDialogs::HandleCheats() {
    using enum OptionView::Events;
    const auto onCheat = [this](OptionView::Events event, void (*cheat)()) {
        // Captures just the function pointer, since the handler outlives this helper.
        OnViewEvent<OptionView>(event, [cheat] { Cheats::Run(cheat); });
    };
    onCheat(ClearData, DeleteDataAndQuit);
    onCheat(AddCash, Cheats::FillCash);
    onCheat(AddGem, Cheats::AddGems);
    onCheat(SetCapacity, Cheats::RaiseCapacity);
    onCheat(ThumbUp, Cheats::PlaceThumbUp);
}

void PlayerDialogs::HandlePrivacy() {
    Entry().Privacy().SetConfirmViewHook({this, &PlayerDialogs::ShowPrivacyConfirmView});
    OnViewEvent<PrivacyConfirmView>(PrivacyConfirmView::Events::Policy, OpensPage("privacyPolicyPage"));
    OnViewEvent<PrivacyConfirmView>(PrivacyConfirmView::Events::Service, OpensPage("termsOfUsePage"));
    OnViewEvent<PrivacyConfirmView>(PrivacyConfirmView::Events::Agree, &PlayerDialogs::OnAgree);

    OnViewEvent<PrivacyView>(PrivacyView::Events::Policy, OpensPage("privacyPolicyPage"));
    OnViewEvent<PrivacyView>(PrivacyView::Events::DeleteData, DeleteDataAndQuit);
    CloseOnViewEvent<PrivacyView>();
}

Task<> PlayerDialogs::ShowPrivacyConfirmView() { co_await ShowUI<PrivacyConfirmView>("PrivacyConfirmView"); }

Task<> PlayerDialogs::ShowExitDialog() { co_await ShowUI<ExitDialog>("ExitDialog"); }

Task<> PlayerDialogs::ShowTipsDialog(std::string message) {
    // A tip can come at the end of a restore, whose waiting view must not stay open beside it.
    co_await CloseUI<ProcessingWaitView>();
    co_await ShowUI<TipsDialog>("TipsDialog", Spawn<TipsDialogArgs>(std::move(message)));
}

// Detached, so callers need not be tasks and do not wait for the view.
void PlayerDialogs::ShowGemLackView() { ShowUI<GemLackView>("GemLackView").Detach(); }

Task<> PlayerDialogs::OnShowOptionView() {
    co_await ShowUI<OptionView>("Option", Spawn<OptionViewData>(_playerModel->BgmSwitch, _playerModel->SfxSwitch));
}

void PlayerDialogs::OnAudioSwitch(bool& setting, bool on) {
    setting = on;
    SaveRecord(_playerModel);
    // Takes both switches together, so the one that did not change is passed again.
    Entry().Audio().UpdateAudioSwitch(_playerModel->BgmSwitch, _playerModel->SfxSwitch);
}

Task<> PlayerDialogs::OnSelectLanguage(Language language) {
    Entry().Localization().SetLanguage(language);
    // The head-up display is never opened again, so its captions would stay in the old language.
    for (const auto& label : Entry().UI().CurrentCanvas()->GetComponentsInChildren<LanguageText>(Include::Inactive)) {
        label->Refresh();
    }
    Module<Player>()->GetMissionItem()->RefreshItemView();
    // There is no co_await here, so the refresh above is done at the call and the caller gets the
    // closing task itself.
    return CloseUI<SelectLanguageView>();
}

// Every restore is answered, also a refused one. The shop tells the result in a tip, which closes the waiting view.
Task<> PlayerDialogs::OnRestore() {
    // Waits until the view is open. Were the restore to answer sooner, its tip would find nothing
    // to close, and the waiting view would open afterwards and stay.
    co_await ShowUI<ProcessingWaitView>("ProcessingWaitView");
    Entry().Billing().RestorePurchase();
}

Task<> PlayerDialogs::OnAgree() {
    // The agreement is passed on before the view starts to close.
    Entry().Ads().AgreePrivacy();
    return CloseUI<PrivacyConfirmView>();
}

Task<> PlayerDialogs::OnGemLackViewGotoShop() {
    // The shop opens only after this view has closed, so the two do not overlap.
    co_await CloseUI<GemLackView>();
    co_await Module<GameShop>()->ShowShopView(GameShop::Default_GemView);
}

}  // namespace game
