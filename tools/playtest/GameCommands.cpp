#include <ostream>

#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "framework/ui/UIManager.h"
#include "game/goals/guide/GuideData.h"
#include "game/goals/missions/GameMission.h"
#include "game/service/npc/NpcManager.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/scene/WorldScene.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "tools/playtest/BuiltWorld.h"
#include "tools/playtest/Grants.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Prompts.h"
#include "tools/playtest/Script.h"

namespace playtest {
namespace {

using namespace game;

struct State {
    std::int64_t cash = 0, gems = 0, tokens = 0;
    int stars = 0, served = 0, npcs = 0, mission = 0;
    OrderedMap<int, int> rooms;
    DESCRIBE(State, (), cash, gems, tokens, stars, served, npcs, mission, rooms)
};

void PrintState(Playtest& game, Arguments&, std::ostream& output) {
    game.RequireRunning();
    const Ref<Player> player = Module<Player>();
    const Ref<SimWorld> world = Module<SimWorld>();
    State state{.cash = player->Cash(),
                .gems = player->GetItem(ItemType::Gem),
                .tokens = player->GetItem(ItemType::Token),
                .stars = player->Star(),
                .served = world->ServedCount(),
                .npcs = static_cast<int>(world->NpcMgr().LiveCount())};
    if (const IMissionUnit* mission = Module<GameMission>()->MissionUnit()) state.mission = mission->MissionId();
    for (const auto& room : world->Data().GetRoomDatas()) state.rooms[room->ModelInfo().ID] = room->ModelInfo().Level;
    output << ToJson(state) << '\n';
}

void EnterTutorial(Playtest& game, Arguments&, std::ostream&) {
    if (game.HasView("PrivacyConfirmView")) game.Tap("agree_btn");
    game.Expect("the loading screen to go", [] { return !WorldScene::GetLoadingView(); });
}

void SkipAllGuides(Playtest& game, Arguments&, std::ostream&) {
    SkipGuides(game.Record<GuideData>());
    SaveRecord(LoadRecord<GuideData>());
}

void Enter(Playtest& game, Arguments& arguments, std::ostream& output) {
    game.options.prompts = !arguments.IsEmpty();
    if (game.options.prompts && arguments.Next<std::string>() != "prompts") throw Error("Expected \"prompts\"");
    if (!game.options.prompts) SettlePromptsNow(game);
    SkipAllGuides(game, arguments, output);
    EnterTutorial(game, arguments, output);
}

void Follow(Playtest& game, Arguments& arguments, std::ostream&) {
    if (!arguments.IsEmpty()) return FollowGuidesUntil(game, arguments.Next<int>());
    game.ExpectView("GuideView");
    FollowGuide(game);
}

void FollowOneStep(Playtest& game, Arguments&, std::ostream&) {
    AwaitGuide(game);
    TapAsGuided(game);
}

void UnlockMissions(Playtest& game, Arguments&, std::ostream&) {
    game.RequireRunning();
    Module<GameMission>()->Active();
}

void UnlockReservations(Playtest& game, Arguments&, std::ostream&) {
    game.RequireRunning();
    Module<ReservationManager>()->UnLock();
}

void GiveItem(Playtest& game, Arguments& arguments, std::ostream&) {
    game.RequireRunning();
    const auto item = arguments.Next<ItemType>();
    Give(item, arguments.Next<std::int64_t>());
}

void GiveStars(Playtest& game, Arguments& arguments, std::ostream&) {
    game.RequireRunning();
    SetStars(arguments.Next<int>());
}

void FlyIn(Playtest& game, Arguments& arguments, std::ostream&) {
    game.RequireRunning();
    const auto item = arguments.Next<ItemType>();
    Module<Player>()->EarnItem(item, arguments.Next<int>(), RewardAnimationData::Create(Entry().UI().ScreenPosition()));
}

void ExpectLanguage(Playtest& game, Arguments& arguments, std::ostream&) {
    const auto language = arguments.Next<Language>();
    game.Expect(EnumName(language), [language] { return Entry().Localization().Language() == language; });
}

void BuildEverything(Playtest& game, Arguments& arguments, std::ostream&) {
    BuiltWorld world;
    if (!arguments.IsEmpty()) world.level = arguments.Next<int>();
    if (!arguments.IsEmpty()) world.season = arguments.Next<int>();
    world.Enter(game);
}

void SendCustomer(Playtest& game, Arguments& arguments, std::ostream&) {
    game.RequireRunning();
    const int roomId = arguments.Next<int>();
    Module<SimWorld>()->GenerateCustomer(roomId, arguments.IsEmpty() ? 0 : arguments.Next<int>());
}

void LookAtRoom(Playtest& game, Arguments& arguments, std::ostream&) {
    game.RequireRunning();
    const RoomCameraInfo view = Module<SimWorld>()->GetRoomCameraInfo(arguments.Next<int>());
    const auto camera = Entry().Camera().GetCamera(SimWorldConst::WorldCamera)->Node().GetComponent<CameraController>();
    camera->CancelLock();
    camera->LockCamera(view.cameraPos, arguments.IsEmpty() ? view.cameraSize : arguments.Next<float>());
    game.Wait(0.6);
}

constexpr Command Commands[] = {
    {"state", "", "one JSON line: the wallet, the stars, the world and the mission", PrintState},
    {"enter", "[prompts]",
     "gets past privacy, loading and guides; offline pay, daily gift and rating only with prompts", Enter},
    {"enter-tutorial", "", "gets past privacy and loading, into the game as a new player has it", EnterTutorial},
    {"skip-guides", "", "marks every guide as done; what they unlock stays locked", SkipAllGuides},
    {"follow-guide", "[ID]", "taps only where the guide points, until it ends, or until that guide is done", Follow},
    {"guide-step", "", "the same for one tap", FollowOneStep},
    {"expect guide", "", "waits until a guide asks for a tap",
     [](Playtest& game, Arguments&, std::ostream&) { AwaitGuide(game); }},
    {"unlock missions", "", "as the tutorial would", UnlockMissions},
    {"unlock reservations", "", "as the tutorial would", UnlockReservations},
    {"expect language", "NAME", "waits for the texts to be in that language, as in French", ExpectLanguage},
    {"give", "ITEM N", "adds Cash (and the room for it), Gem or Token to the wallet", GiveItem},
    {"earn", "ITEM N", "earns it as a reward that flies to the resource bar", FlyIn},
    {"build-world", "[LEVEL [SEASON]]", "restarts with every room built and staffed, and a full vault",
     BuildEverything},
    {"customer", "ROOM [PET]", "a customer for that room's sector comes in from the street", SendCustomer},
    {"look", "ROOM [ZOOM]", "locks the camera on that room", LookAtRoom},
    {"skip-gift-packs", "", "from the next launch on, no gift pack is offered",
     [](Playtest& game, Arguments&, std::ostream&) { SkipGiftPacks(game); }},
    {"stars", "N", "sets the star total, until the world next counts it", GiveStars},
};

}  // namespace

std::span<const Command> GameCommands() { return Commands; }

}  // namespace playtest
