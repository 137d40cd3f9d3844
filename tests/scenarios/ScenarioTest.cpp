// Every *.play file of this folder is a test. Its pictures go to "shots/<scenario>" beside the test program.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "tools/playtest/Playtest.h"
#include "tools/playtest/Script.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Scenarios() {
    std::vector<fs::path> scripts;
    // With an error code a missing folder gives an empty list instead of an exception. The path is
    // relative, so the tests must be run from the folder that contains "tests".
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator("tests/scenarios", unreadable)) {
        if (entry.path().extension() == ".play") scripts.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the order of the tests stable.
    std::ranges::sort(scripts);
    return scripts;
}

std::string TestName(const testing::TestParamInfo<fs::path>& scenario) {
    // Test names may hold only letters, digits and underscores, so two scripts must not differ
    // merely in "-" and "_".
    std::string name = scenario.param.stem();
    std::ranges::replace(name, '-', '_');
    return name;
}

class Scenario : public testing::TestWithParam<fs::path> {};

TEST_P(Scenario, Plays) {
    Playtest game({.shotFolder = Environment::DefaultContentFolder().parent_path() / "shots" / GetParam().stem()});
    std::ifstream script(GetParam());
    RunScript(game, script, GetParam(), std::cout);
}

INSTANTIATE_TEST_SUITE_P(, Scenario, testing::ValuesIn(Scenarios()), TestName);

}  // namespace
}  // namespace playtest
