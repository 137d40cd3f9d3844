// content-tool build SOURCE OUTPUT: derives the folder that the game reads from the sources.
// content-tool check SOURCE OUTPUT: lists what is wrong with a built folder.
#include <fmt/core.h>

#include <string_view>

#include "app/Classes.h"
#include "platform/core/Application.h"
#include "tools/content/ContentCheck.h"

namespace {

bool Check(const tools::ContentFolders& folders) {
    app::RegisterClasses();
    const auto problems = tools::ContentCheck::Run(folders);
    platform::Application::Shutdown();
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string_view command = argc == 4 ? argv[1] : "";
    if (command == "check") return Check({argv[2], argv[3]}) ? 0 : 1;
    if (command != "build") {
        fmt::print(stderr, "usage: content-tool build|check SOURCE OUTPUT\n");
        return 2;
    }
    tools::BuildContent({argv[2], argv[3]});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
