/*
 * Registers the frame around the game itself: the player, the scenes, the main menu, the dialogs,
 * the fever feature and the display of gains. It uses all three ways of registering: a framework
 * module, components, and data models under IDataModel. A class has to go to the one that matches
 * its base.
 */
#include "app/Classes.h"
#include "game/shell/debug/DebugView.h"
#include "game/shell/debug/GmMenu.h"
#include "game/shell/debug/Test.h"
#include "game/shell/dialogs/ExitDialog.h"
#include "game/shell/dialogs/GemLackView.h"
#include "game/shell/dialogs/OptionView.h"
#include "game/shell/dialogs/PrivacyConfirmView.h"
#include "game/shell/dialogs/PrivacyView.h"
#include "game/shell/dialogs/ProcessingWaitView.h"
#include "game/shell/dialogs/SelectLanguageView.h"
#include "game/shell/dialogs/TipsDialog.h"
#include "game/shell/dialogs/ToastView.h"
#include "game/shell/fever/FeverButton.h"
#include "game/shell/fever/FeverFrame.h"
#include "game/shell/fever/FeverNoticeView.h"
#include "game/shell/fever/ThumbUpView.h"
#include "game/shell/gain/PayEffect.h"
#include "game/shell/gain/RewardView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/hud/ResourceBar.h"
#include "game/shell/hud/SeasonButtonView.h"
#include "game/shell/player/Player.h"
#include "game/shell/player/PlayerModel.h"
#include "game/shell/scene/Game.h"
#include "game/shell/scene/LoadingView.h"
#include "game/shell/scene/WorldScene.h"
#include "game/shell/track/GameTrack.h"
#include "game/shell/track/TrackRecord.h"
#include "game/shell/widgets/VideoOffer.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/ui/Canvas.h"

namespace app {

void RegisterShellClasses() {
    using namespace game;
    // The only module of this area. It goes to FrameworkModule and not to ComponentClasses, as the
    // framework's own managers do.
    FrameworkModule::Register<GameModuleManager>();

    ComponentClasses::Add<Player, GameTrack>();
    // The player and the tracking each pair a component from the line above with a model of their
    // own.
    Registry<IDataModel>::Add<PlayerModel>();
    Registry<IDataModel>::Add<TrackRecord>();

    // The debug classes are registered in every run, with no check of the debug flag here, so a
    // scene that names them can be loaded whether or not the flag is given.
    ComponentClasses::Add<Game, WorldScene, LoadingView, GmMenu, DebugView, Test>();
    ComponentClasses::Add<MainMenuView, SeasonButtonView, ResourceBar, ResourceCounter, WorkerCounter, DeductView>();
    ComponentClasses::Add<OptionView, SelectLanguageView, PrivacyView, PrivacyConfirmView>();
    ComponentClasses::Add<ExitDialog, TipsDialog, GemLackView, ProcessingWaitView, ToastView, VideoOffer>();
    ComponentClasses::Add<FeverButton, FeverFrame, FeverNoticeView, ThumbUpView, RewardView, PayEffect>();
}

}  // namespace app
