// Draws models and sprites to a PNG, for whoever is writing them.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <regex>

#include "app/Classes.h"
#include "platform/assets/Catalog.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/desktop/Bitmap.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/desktop/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Template.h"
#include "tools/content/FloorPlan.h"

namespace {

using namespace platform;

// The step of simulated time, in seconds, so --time 2 runs about 120 frames whatever the speed of
// the machine.
constexpr double FrameTime = 1.0 / 60;
// The camera stands this far back from the centre of the view, and its near plane lies as far
// again behind it. Shapes up to 200 units in front of the centre are therefore not cut off.
constexpr float CameraDistance = 100;

// Vectors, colours and sizes stay text until they are used, so a bad one is met inside Run, where
// main catches exceptions.
struct Options {
    std::vector<std::string> items;
    std::string groups;
    std::string output = "preview.png";
    std::string size;
    std::string rotation = "40,-135,0";
    std::string center = "0";
    std::string background = "#DCE8D2";
    // Above 0 it selects the scene, otherwise the sheet is drawn.
    float zoom = 0;
    double seconds = 0;
    int timedFrames = 0;
};

// A bare piece may carry attributes: Box width="2" becomes <Box width="2"/>.
std::string MarkupOf(const std::string& item) { return item.starts_with('<') ? item : fmt::format("<{}/>", item); }

// Markup is ruled out first, so it is never looked up in the assets.
bool IsAddress(const std::string& item) { return !item.starts_with('<') && Assets::Exists(item); }

// The pixels passed in are the caller's default, which --size replaces.
void AddCamera(const Options& options, Vector3 center, Quaternion rotation, float zoom, Vector2 pixels) {
    if (!options.size.empty()) {
        std::string size = options.size;
        // Turns 800x600 into "800 600", the form in which a Vector2 is parsed.
        std::ranges::replace(size, 'x', ' ');
        pixels = Parse<Vector2>(size);
    }
    Screen::SetExactSize(ToInt(pixels.x), ToInt(pixels.y));
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->orthographicSize = zoom;
    camera->nearClipPlane = -CameraDistance;
    camera->backgroundColor = Parse<Color>(options.background);
    // Stepping back along the line of sight keeps the centre in the middle of the picture for any
    // rotation.
    camera->Node().SetPositionAndRotation(center - rotation * Forward * CameraDistance, rotation);
}

void PlaceGroups(const std::regex& wanted) {
    const auto plan = tools::FloorPlan::Survey(Assets::GetCatalog());
    for (const auto& [group, placements] : plan.placements.AssetInfos) {
        // The pattern must match the whole name: Hall does not select Hall2, but Hall.* does.
        if (!std::regex_match(group, wanted)) continue;
        for (const game::AssetInfo& placement : placements) {
            const auto model = Assets::Load<Template>(placement.Path)->Instantiate();
            model->SetPositionAndRotation(placement.Position, placement.Rotation);
            model->SetLocalScale(placement.Scale);
        }
    }
}

// Everything where it stands, as the game's camera would see it.
void BuildScene(const Options& options) {
    if (!options.groups.empty()) PlaceGroups(std::regex(options.groups));
    for (const std::string& item : options.items)
        (IsAddress(item) ? Assets::Load<Template>(item) : Template::FromXml(MarkupOf(item)))->Instantiate();
    // At the default size, a zoom of 5 shows 10 units from top to bottom and 5.625 across.
    AddCamera(options, Parse<Vector3>(options.center), Parse<Quaternion>(options.rotation), options.zoom, {540, 960});
}

// Each item fitted into a square of a grid.
void BuildSheet(const Options& options) {
    const int count = static_cast<int>(options.items.size());
    // The grid is as near to a square as fits: 5 items give 3 columns and 2 rows. Cells are then
    // 466 pixels wide, from 1400 / 3, while one or two columns reach the cap of 640.
    const int columns = ToInt(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const int cell = std::min(640, 1400 / columns);
    for (int i = 0; i < count; ++i) {
        const std::string& item = options.items[i];
        std::string address = item;
        // A sprite is shown as it is. A model or markup is first wrapped in a Picture, under an
        // address made unique by its index, so that the rest of the loop can treat everything as a
        // sprite.
        if (!IsAddress(item) || !std::dynamic_pointer_cast<const Sprite>(Assets::Load(item))) {
            address = fmt::format("Preview/{}", i);
            Assets::GetCatalog().AddXml(
                fmt::format(R"(<Content><Picture address="{}" width="{}" rotation="{}" {}>{}</Picture></Content>)",
                            address, cell, options.rotation, IsAddress(item) ? fmt::format("model=\"{}\"", item) : "",
                            IsAddress(item) ? "" : MarkupOf(item)),
                item);
        }
        const Vector2 pixels = Assets::Load<Sprite>(address)->Size();
        // Scales the longer side to 1 and keeps the proportions: 200 by 100 pixels become 1 by
        // 0.5.
        const Vector2 size = pixels / std::max(pixels.x, pixels.y);
        // Cells are one unit apart, with rows going down: in 3 columns, item 4 lands at 1, -1.
        Template::FromXml(fmt::format(R"(<Decal sprite="{}" position="{} {} 0" size="{} {} 0" rotation="180"/>)",
                                      address, i % columns, -(i / columns), size.x, size.y))
            ->Instantiate();
    }
    // Centres the view between the first and last cells: 3 columns and 2 rows give 1, -0.5, with a
    // half height of 1. The --rotation option has already gone into the pictures, so the camera
    // itself stays unrotated.
    AddCamera(options, Vector3(columns - 1, 1 - rows, 0) / 2.0f, NoRotation, rows / 2.0f,
              Vector2(columns, rows) * Vector2(cell));
}

void Run(const Options& options) {
    // Time is put under control before anything is built, so that it passes only through the
    // frames run below.
    Clock::Simulate(0);
    app::RegisterClasses();
    options.zoom > 0 ? BuildScene(options) : BuildSheet(options);
    for (double time = 0; time < options.seconds; time += FrameTime) Application::RunFrame(FrameTime);

    // The context is declared before the renderer and so outlives it, as locals are destroyed in
    // reverse order.
    const OffscreenContext context;
    Renderer renderer;
    renderer.Capture(options.output);
    fmt::print("{}: {} shapes, {} draw calls\n", options.output, renderer.LastFrame().shapes,
               renderer.LastFrame().drawCalls);
    if (options.timedFrames <= 0) return;

    // Timing starts after the first capture, which keeps one-time preparation out of the average.
    // It uses the steady clock because the game's own is simulated.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < options.timedFrames; ++i) renderer.Capture();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    fmt::print("{:.1f} ms a frame\n", spent.count() / options.timedFrames);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Draws models and sprites to a PNG: each fitted on a sheet, or with --zoom all where they stand.");
    // At least one of the two must be given; both together are allowed.
    auto* subject = cli.add_option_group("What to draw")->require_option();
    subject->add_option("items", options.items, "An address, a piece (with attributes, if quoted), or markup");
    subject->add_option("--groups", options.groups, "The floor plan's groups that match this pattern, with --zoom");
    cli.add_option("-o,--output", options.output)->capture_default_str();
    // Parsing writes straight into the application's environment, so the folder is set before Run
    // loads any asset.
    cli.add_option("--content", Application::Env().contentFolder, "The content folder; the sources need no build");
    cli.add_option("--zoom", options.zoom, "Half the height of the view, in world units");
    cli.add_option("--center", options.center, "The point in the middle of the view, with --zoom");
    cli.add_option("--rotation", options.rotation, "The camera's Euler angles")->capture_default_str();
    cli.add_option("--size", options.size, "WxH, in pixels");
    cli.add_option("--background", options.background)->capture_default_str();
    cli.add_option("--time", options.seconds, "Seconds to let pass first, with --zoom");
    cli.add_option("--measure", options.timedFrames, "Time this many further frames");
    CLI11_PARSE(cli, argc, argv);

    int status = 0;
    try {
        Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    // Reached after success and failure alike, once Run has returned and its renderer and context
    // are gone.
    Application::Shutdown();
    return status;
}
