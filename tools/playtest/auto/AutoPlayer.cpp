/*
 * Plays the game unaided by picking one small routine at a time. In each pass of Play, ClearScreen
 * first follows the guide or answers a dialog; only on a clear screen does DoSomething offer the
 * routines to Try, and if none acts the game just runs on for a second. WriteDiary closes each
 * pass that does not end the play and moves `_diary.played` on, the clock by which rests, patience
 * and the check for being stuck are measured. A routine that is thwarted rests for a while, and
 * too many failures end the run with an Error.
 */
#include "tools/playtest/auto/AutoPlayer.h"

#include "game/goals/guide/GameGuide.h"
#include "game/shell/player/Player.h"
#include "game/shell/scene/WorldScene.h"
#include "game/world/SimWorld.h"
#include "platform/core/Clock.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/auto/Routines.h"

namespace playtest {

using namespace game;

// `run` answers false when there is nothing for it to do, and throws Thwarted when something keeps
// it from going through. The name is also the key of the routine's habit and of its counts in the
// diary, so it must be unique.
struct AutoPlayer::Routine {
    const char* name;
    bool (*run)(Hands&);
    // False for a bonus, which does not count as having something to do.
    bool isDeed = true;
    // Seconds before it is thought of again, once it has done something.
    double rest = 0;
    // It is only thought of after so many seconds of waiting.
    double patience = 0;
};

namespace {

// In seconds.
constexpr double IdleStep = 1, GuideStep = 0.1, RestAfterFailure = 5, LongestCoveredScreen = 300, ArrivalGlance = 1;
constexpr int MostFailures = 6;

}  // namespace

AutoPlayer::AutoPlayer(Playtest& game, bool likesVideos) : _game(game), _hands(game) {
    _hands.likesVideos = likesVideos;
}

void AutoPlayer::Play(double seconds, const std::function<bool()>& isOver) {
    _game.RequireRunning();
    // Taken anew at each call, so that time between two sittings does not count as played. The
    // loading and the glance below do count.
    _lastClock = Clock::UnixMilliseconds();
    _lastDeed = _lastClearScreen = _diary.played;
    if (_game.HasView("PrivacyConfirmView")) _game.Tap("agree_btn");
    _game.Expect("the loading screen to go", [] { return !WorldScene::GetLoadingView(); });
    // A person looks before tapping, so whatever greets a return comes first.
    _game.Wait(ArrivalGlance);

    // WriteDiary stands in the loop's header so that `continue` runs it too. Without it the played
    // time would stand still, and neither the end nor the limit in ClearScreen would be reached.
    for (const double end = _diary.played + seconds; _diary.played < end; WriteDiary()) {
        if (ClearScreen()) continue;
        if (isOver && isOver()) return;
        if (!DoSomething()) _game.Wait(IdleStep);
    }
}

// Follows the guide or answers a dialog, one step. False when there is neither.
bool AutoPlayer::ClearScreen() {
    // The mark moves only when there is neither guide nor dialog, so this strikes after more than
    // 300 played seconds without a clear screen.
    if (_diary.played - _lastClearScreen > LongestCoveredScreen)
        throw Error("The player cannot get back to the world.\n{}", DescribeScreen());
    if (GameGuide::Guide()) {
        if (TapAsGuided(_game)) {
            _lastDeed = _diary.played;
        } else {
            _game.Wait(GuideStep);
        }
        return true;
    }
    try {
        if (routines::AnswerDialog(_hands)) return true;
    } catch (const Thwarted&) {
        // Counts as a step, so the next pass looks at the screen afresh; the limit above ends it
        // if the dialog never goes.
        return true;
    }
    _lastClearScreen = _diary.played;
    return false;
}

bool AutoPlayer::DoSomething() {
    using namespace routines;
    // The most pressing first.
    static constexpr Routine Routines[] = {
        {"mission", ClaimMission},
        {"vacancy", FillVacancy},
        {"season", ClaimSeasonReward},
        {"team", HostTeam},
        {"appointment", KeepAppointments},
        {"daily reward", ClaimDailyReward},
        {"banked cash", TakeBankedCash, false},
        {"hurry building", HurryBuilding, false},
        {"hurry research", HurryResearch, false},
        {"purchase", BuyWhatIsBest},
        {"impatient purchase", BuyWhatIsAffordable, true, 0, 45},
        {"story", ReplyToFriend},
        {"gift", DisplayGift},
        {"spare employee", PlaceSpareEmployee},
        {"training", TrainEmployee},
        {"cleaners", DirectCleaners},
        {"gallery", CollectPets},
        {"gem bank", EmptyGemBank},
        {"video gems", ClaimVideoGems, false},
        {"boost", BoostProfit, false},
        {"fever", StartFever, false, 300},
        {"wheel", SpinWheel, false},
        {"video offer", TakeVideoOffer, false, 240},
        {"lucky cat", FollowLuckyCat, false, 120},
        {"skill", CastSkill, false, 120},
    };
    // Stops at the first routine that acts. The next pass begins at the top again, so a pressing
    // matter is never kept waiting by more than one routine.
    return std::ranges::any_of(Routines, [this](const Routine& routine) { return Try(routine); });
}

bool AutoPlayer::Try(const Routine& routine) {
    Habit& habit = _habits[routine.name];
    if (_diary.played < habit.restsUntil || Waited() < routine.patience) return false;
    try {
        if (!routine.run(_hands)) return false;
        // Replaces the whole habit, which also forgets earlier failures.
        habit = {.restsUntil = _diary.played + routine.rest};
        ++_diary.done[routine.name];
    } catch (const Thwarted& thwarted) {
        // When the guide cut in, nothing is held against the routine. It returns true below, and
        // the next pass starts with ClearScreen, which follows the guide.
        if (!thwarted.byGuide) {
            Log::Info("The player's \"{}\" was thwarted: {}", routine.name, thwarted.reason);
            ++_diary.thwarted[fmt::format("{}: {}", routine.name, thwarted.reason)];
            if (++habit.failures == MostFailures)
                throw Error("The player is stuck at \"{}\": {}.\n{}", routine.name, thwarted.reason, DescribeScreen());
            // The rest grows with each failure: 5, 10, 15, 20 and 25 seconds, and the sixth
            // failure throws instead.
            habit.restsUntil = _diary.played + RestAfterFailure * habit.failures;
            // Leaves `_lastDeed` as it is: a failed attempt does not end the wait.
            return true;
        }
    }
    if (routine.isDeed) _lastDeed = _diary.played;
    return true;
}

void AutoPlayer::WriteDiary() {
    const std::int64_t now = Clock::UnixMilliseconds();
    // Milliseconds since the last entry, as seconds: 1500 becomes 1.5. The exchange sets the mark
    // for the next entry in the same step.
    _diary.played += static_cast<double>(now - std::exchange(_lastClock, now)) / 1000;
    if (!_diary.firstService && Module<SimWorld>()->ServedCount() > 0) _diary.firstService = _diary.played;
    // The number of points tells when the next is due: the first at 0, the second after one
    // CurveStep, the third after two.
    if (_diary.played >= Diary::CurveStep * static_cast<double>(_diary.curve.size())) {
        _diary.curve.push_back({.played = _diary.played,
                                .stars = Module<Player>()->Star(),
                                .income = Module<SimWorld>()->Data().GetTotalStat(StatsType::Income),
                                .capacity = Module<Player>()->CashCapacity()});
    }
    // Walks down until it meets a count that is already noted. A jump from 3 stars to 5 notes 5
    // and 4 with the same time and stops at 3, whose first time stays.
    for (int stars = Module<Player>()->Star(); stars > 0 && _diary.stars.emplace(stars, _diary.played).second;) --stars;
    // While a record wait lasts, each entry moves both its length and its end along.
    if (Waited() > _diary.longestWait) {
        _diary.longestWait = Waited();
        _diary.longestWaitEnd = _diary.played;
    }
}

}  // namespace playtest
