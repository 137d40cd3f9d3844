// content-tool build SOURCE OUTPUT
#include <fmt/core.h>

#include <string_view>

#include "tools/content/ContentBuilder.h"

int main(int argc, char** argv) try {
    if (argc != 4 || std::string_view(argv[1]) != "build") {
        fmt::print(stderr, "usage: content-tool build SOURCE OUTPUT\n");
        return 2;
    }
    tools::BuildContent({argv[2], argv[3]});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
