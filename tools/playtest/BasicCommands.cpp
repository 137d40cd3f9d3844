/*
 * Gives playtest scripts their basic commands, as a table that ties each name to its arguments, a
 * help text and a function. The functions take their arguments from left to right and pass most of
 * the work to Playtest; some reach past it to the game's save records or to the scripted answers
 * of SdkScript. What touches the live records or the screen demands a running game first, while
 * changes meant for the next start are queued with BeforeLaunch. Results go to the output stream,
 * and an unknown key or record class is thrown as an Error.
 */
#include <ostream>

#include "platform/core/File.h"
#include "platform/core/Registry.h"
#include "platform/sdk/SdkScript.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Script.h"

namespace playtest {
namespace {

using framework::DataModelManager;
using framework::IDataModel;

// Wraps the list so that "ui" prints an object with a views field and not a bare array.
struct ScreenReport {
    std::vector<ViewOnScreen> views;
    DESCRIBE(ScreenReport, (), views)
};

// The braces matter: they guarantee that x is taken before y. As arguments in the parentheses of a
// call, the two reads could happen in either order.
Vector2 NextPoint(Arguments& arguments) { return {arguments.Next<float>(), arguments.Next<float>()}; }

// Checks the name at once, so a misspelt class ends in a clear message and not in a failure when
// the record is created.
framework::RecordClass RecordClassNamed(const std::string& name) {
    if (!Registry<IDataModel>::Contains(name)) throw Error("There is no record class {}", name);
    // The factory keeps its own copy of the name, since it may run after the caller's string is
    // gone.
    return {name, [name] { return Registry<IDataModel>::Create(name); }};
}

// Serializes the record that the running game holds, anew at each call, so ExpectRecord can call
// it repeatedly and see changes as they happen.
std::string RecordText(Playtest& game, const std::string& className) {
    game.RequireRunning();
    const framework::RecordClass type = RecordClassNamed(className);
    return framework::Entry().DataModel().GetData(type)->SerializeData();
}

void Drag(Playtest& game, Arguments& arguments, std::ostream&) {
    // The first point is taken in a statement of its own. With both reads inside the call to Drag,
    // start and end could be swapped.
    const Vector2 from = NextPoint(arguments);
    game.Drag(from, NextPoint(arguments));
}

void Hold(Playtest& game, Arguments& arguments, std::ostream&) {
    // The time has to come off first, because Rest then takes all that is left as the name.
    const double seconds = arguments.Seconds();
    game.TapAt(game.Reach(arguments.Rest()), seconds);
}

void Press(Playtest& game, Arguments& arguments, std::ostream&) {
    static const std::map<std::string, Key> Keys{{"F1", Key::F1}, {"Backspace", Key::Backspace}, {"Enter", Key::Enter}};
    // The match is exact, so "enter" in small letters is not found.
    const auto key = Keys.find(arguments.Next());
    if (key == Keys.end()) throw Error("The keys are F1, Backspace and Enter");
    game.Press(key->second);
}

void ExpectRecord(Playtest& game, Arguments& arguments, std::ostream&) {
    const std::string className = arguments.Next();
    const std::string part = arguments.Rest();
    // The text is compared literally with the JSON, so spacing and the order of fields count.
    // After a failed wait the record is read again, and the message shows its state at that
    // moment.
    if (!game.RunUntil([&] { return RecordText(game, className).find(part) != std::string::npos; }))
        throw Error("The record is {}", RecordText(game, className));
}

void EditRecord(Playtest& game, Arguments& arguments, std::ostream&) {
    const std::string className = arguments.Next();
    // The work is put off until the game is about to start, so class name and fields are copied
    // into the function now; the arguments may no longer exist by then.
    game.BeforeLaunch([className, fields = arguments.Rest()] {
        framework::PreferenceReader store;
        const auto record = store.GetData(RecordClassNamed(className));
        // Writing it out first fills the arrays that mirror its lookup tables.
        record->SerializeData();
        // The new fields are read over the loaded record and not into an empty one, so that fields
        // left out of the JSON keep their stored values.
        record->DeserializeData(fields);
        store.SaveData(*record);
    });
}

void SaveGame(Playtest& game, Arguments& arguments, std::ostream&) {
    game.RequireRunning();
    // Saving comes before the export, so that the file has the progress made since the last save.
    framework::Entry().DataModel().SaveAllData();
    WriteFile(std::filesystem::absolute(arguments.Rest()), DataModelManager::ExportAll());
}

void LoadGame(Playtest& game, Arguments& arguments, std::ostream&) {
    game.RequireRunning();
    // The records are replaced while the game runs, and the restart then lets it begin from them.
    // Without it, the game would go on with whatever it had built from the old ones.
    framework::Entry().DataModel().ImportAll(ReadFile(arguments.Rest()));
    game.Restart();
}

void Monkey(Playtest& game, Arguments& arguments, std::ostream&) {
    // Read ahead of the seed in its own statement, as the order within the call below is not
    // fixed.
    const double seconds = arguments.Seconds();
    RunMonkey(game, seconds, arguments.Next<std::uint64_t>());
}

// Every "sdk" command goes through here and so fails unless the game runs. The script is one
// shared object: answers are added at the back of its lists, so several can be lined up in
// advance.
SdkScript& Sdk(Playtest& game) {
    game.RequireRunning();
    return Static<SdkScript>();
}

using Game = Playtest&;
using Args = Arguments&;
using Out = std::ostream&;

// The lambdas capture nothing, so they fit in the same field as the plain functions such as Hold.
// A name may be two words, like "expect view". Some help texts read on from the entry above, as
// "for it to go" does, so moving or inserting entries can spoil their sense.
constexpr Command Commands[] = {
    {"wait", "S", "runs S seconds", [](Game game, Args args, Out) { game.Wait(args.Seconds()); }},
    {"tap", "NAME", "taps close_btn, View/close_btn, row[2]/buy_btn or text:Words",
     [](Game game, Args args, Out) { game.Tap(args.Rest()); }},
    {"tap-at", "X Y", "taps a point, in pixels from the top left",
     [](Game game, Args args, Out) { game.TapAt(NextPoint(args)); }},
    {"hold", "S NAME", "keeps a finger on it for S seconds", Hold},
    {"drag", "X Y X Y", "drags from one point to another", Drag},
    {"zoom", "F", "pinches; above 1 zooms in", [](Game game, Args args, Out) { game.Zoom(args.Next<float>()); }},
    {"back", "", "presses the back key", [](Game game, Args, Out) { game.Back(); }},
    {"press", "KEY", "presses F1, Backspace or Enter", Press},
    {"type", "TEXT", "types into the field that was tapped", [](Game game, Args args, Out) { game.Type(args.Rest()); }},

    {"away", "S", "pauses the game for S seconds", [](Game game, Args args, Out) { game.Away(args.Seconds()); }},
    {"restart", "[S]", "quits, lets S seconds pass, and starts again",
     [](Game game, Args args, Out) { game.Restart(args.IsEmpty() ? 0 : args.Seconds()); }},
    {"kill", "", "ends the game without letting it save", [](Game game, Args, Out) { game.Kill(); }},
    {"launch", "", "starts again without waiting for the loading screen", [](Game game, Args, Out) { game.Launch(); }},

    {"expect view", "NAME", "waits up to 10 s for the view",
     [](Game game, Args args, Out) { game.ExpectView(args.Rest()); }},
    {"expect no-view", "NAME", "for it to go", [](Game game, Args args, Out) { game.ExpectNoView(args.Rest()); }},
    {"expect text", "TEXT", "for a label with these words",
     [](Game game, Args args, Out) { game.ExpectText(args.Rest()); }},
    {"expect no-text", "TEXT", "for there to be none",
     [](Game game, Args args, Out) { game.ExpectNoText(args.Rest()); }},
    {"expect record", "CLASS TEXT", "for the record's JSON to contain the text", ExpectRecord},
    {"expect quit", "", "for the game to end by itself",
     [](Game game, Args, Out) { game.Expect("the game to quit", [&] { return !game.IsRunning(); }); }},
    {"expect error", "TEXT", "allows, and demands, a later error line with the text",
     [](Game game, Args args, Out) { game.ExpectError(args.Rest()); }},

    {"shot", "FILE", "writes a PNG", [](Game game, Args args, Out) { game.Shot(args.Rest()); }},
    {"ui", "", "prints the visible views as JSON",
     [](Game game, Args, Out out) {
         // Comes before ReadScreen, which needs views to read.
         game.RequireRunning();
         // Ending with endl also flushes, so a program that reads the output gets the answer at
         // once.
         out << ToJson(ScreenReport{ReadScreen()}) << std::endl;
     }},
    {"record", "CLASS", "prints that save record",
     [](Game game, Args args, Out out) { out << RecordText(game, args.Next()) << std::endl; }},
    {"save", "FILE", "writes all records to a file", SaveGame},
    {"load", "FILE", "starts again from such a file", LoadGame},

    {"next-launch record", "CLASS JSON", "overwrites these fields of the stored record", EditRecord},
    {"next-launch debug", "0|1", "as --debug",
     [](Game game, Args args, Out) { game.options.debug = args.Next<int>() != 0; }},
    {"next-launch region", "N", "the consent region: 0 outside, 1 inside",
     [](Game game, Args args, Out) {
         // The number is read now, but set only just before the start. That is why this does not
         // use Sdk, which would demand a game that is already running.
         game.BeforeLaunch([region = args.Next<int>()] { Static<SdkScript>().region = region; });
     }},
    {"sdk video", "ANSWER", "answers the next video: Reward or Skip",
     [](Game game, Args args, Out) { Sdk(game).videos.push_back(args.Next<VideoAnswer>()); }},
    {"sdk video-ready", "0|1", "whether videos are to be had",
     [](Game game, Args args, Out) { Sdk(game).videoReady = args.Next<int>() != 0; }},
    {"sdk store", "ANSWER", "answers the next purchase: Buy, Unverified, Cancel, Fail or Unavailable",
     [](Game game, Args args, Out) { Sdk(game).store.push_back(args.Next<StoreAnswer>()); }},

    {"monkey", "S SEED", "S seconds of random taps, drags, back keys, absences and restarts", Monkey},
};

}  // namespace

// The span only refers to the table, which lasts as long as the program, so callers may keep it.
std::span<const Command> BasicCommands() { return Commands; }

}  // namespace playtest
