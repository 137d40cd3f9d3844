/*
 * Fills the street with scenery in a loop that feeds itself. Load collects the scene's numbered
 * paths and starts a countdown of random length; when it ends, SpawnPasserby draws a car or a
 * walker, Launch picks a path and a model for it, and the next countdown starts.
 */
#include "game/service/ambient/GameEnvironment.h"

#include "framework/timer/Timer.h"
#include "framework/util/RandomUtil.h"
#include "game/service/ambient/Passerby.h"
#include "game/shop/rewards/goblin/SceneVariants.h"
#include "platform/navigation/WaypointPath.h"

namespace game {
namespace {

constexpr float SpawnMinTime = 3;
constexpr float SpawnMaxTime = 9;
constexpr int MostPaths = 50;
constexpr int PassersbyPerCar = 5;

struct Traffic {
    std::string_view pathPrefix;
    std::string_view modelFolder;
    // The prefabs in the folder are named from 1 up to this number.
    int models;
    float speed;
};

constexpr Traffic Walkers{"path", "Assets/GameRes/Passerby/Walker", 7, 1.5f};
constexpr Traffic Cars{"car_path", "Assets/GameRes/Passerby/Car", 3, 5};

// Up to the first gap in the numbering.
std::vector<std::string> FindPaths(const Traffic& traffic) {
    std::vector<std::string> names;
    for (int number = 1; number <= MostPaths; ++number) {
        std::string name = fmt::format("{}{}", traffic.pathPrefix, number);
        // With path1, path2 and path4 in the scene, only the first two are used.
        if (!WaypointPath::Find(name)) break;
        names.push_back(std::move(name));
    }
    if (names.empty()) Log::Warning("The scene has no path \"{}1\"", traffic.pathPrefix);
    return names;
}

void Launch(const Traffic& traffic, const std::vector<std::string>& paths) {
    // A scene without paths of this kind loses the turn, but the timer goes on.
    if (paths.empty()) return;
    const std::string& path = RandomUtil::Pick(paths);
    const int model = RandomUtil::Range(1, traffic.models + 1);
    SceneVariants::CreatePasserby({fmt::format("{}/{}.prefab", traffic.modelFolder, model), traffic.speed, path});
}

}  // namespace

Task<> GameEnvironment::Load() {
    // Both lists must be filled before the timer starts, as each spawn draws from them.
    _peoplePath = FindPaths(Walkers);
    _carPath = FindPaths(Cars);
    StartTimer();
    return {};
}

void GameEnvironment::StartTimer() {
    // Opened anew after each spawn, so every gap gets its own random length.
    Entry().Timer().OpenCountdownOneSecond(RandomUtil::Range(SpawnMinTime, SpawnMaxTime),
                                           {this, &GameEnvironment::SpawnPasserby});
}

void GameEnvironment::SpawnPasserby() {
    const bool car = RandomUtil::Range(0, PassersbyPerCar) == 0;
    Launch(car ? Cars : Walkers, car ? _carPath : _peoplePath);
    StartTimer();
}

}  // namespace game
