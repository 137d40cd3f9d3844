/*
 * Loads the built tables through the framework's own loader, then runs the registered rules over
 * them and gathers what they find as lines of text. Rules join a shared map through AddRule, and
 * Run starts on them only once the load is done. Problems end up in one list, which Run hands
 * back.
 */
#include "tools/content/ContentCheck.h"

#include <nlohmann/json.hpp>

#include "framework/localization/LanguageDataTable.h"
#include "platform/core/Application.h"
#include "platform/core/File.h"
#include "tools/content/DerivedTables.h"

namespace tools {
namespace {

using namespace framework;

// Filled before main and never after.
std::map<std::string, ContentCheck::Rule>& Rules() {
    // Built on the first call, so a rule added during static initialisation finds the map whatever
    // the order of the source files.
    static std::map<std::string, ContentCheck::Rule> rules;
    return rules;
}

// Each name once, with the first place where it stands.
void CollectUnknown(const nlohmann::json& written, const nlohmann::json& mapped, const std::string& path,
                    std::map<std::string, std::string>& unknown) {
    if (written.is_object() && mapped.is_object()) {
        for (const auto& [name, member] : written.items()) {
            // The path is that of the object holding the name, and emplace keeps the first:
            // missing from both /0 and /7, a name is listed at /0 only.
            if (!mapped.contains(name)) unknown.emplace(name, path);
            if (mapped.contains(name)) CollectUnknown(member, mapped[name], path + "/" + name, unknown);
        }
    } else if (written.is_array() && mapped.is_array()) {
        for (std::size_t i = 0; i < std::min(written.size(), mapped.size()); ++i) {
            CollectUnknown(written[i], mapped[i], fmt::format("{}/{}", path, i), unknown);
        }
    }
}

}  // namespace

bool ContentCheck::Place::Text(int textID) const {
    return Key(framework::Table<LanguageDataTable>("Localization").LanguageInfoMap, textID, "text");
}

// Turns an exception into a problem, so that one rule that throws does not keep the next from
// running.
bool ContentCheck::Place::Attempt(const std::function<void()>& work) const try {
    work();
    return true;
} catch (const std::exception& error) {
    return Require(false, "{}", error.what());
}

std::vector<std::string> ContentCheck::Run(const ContentFolders& folders) {
    Application::Env().contentFolder = folders.output;
    const Task<> loading = Entry().DataTable().InitDataTables();
    while (!loading.IsDone()) Application::RunFrame(0);
    loading.Result();

    ContentCheck check(folders);
    for (const auto& [name, rule] : Rules()) check.At("The rule " + name).Attempt([&] { rule(check); });
    // A member is not moved on return by itself; without the move the list would be copied.
    return std::move(check._problems);
}

bool ContentCheck::AddRule(std::string name, Rule rule) {
    while (Rules().contains(name)) name += '\'';
    // Always inserts, as a taken name has gained apostrophes by now: a second "Prices" becomes
    // "Prices'".
    return Rules().emplace(std::move(name), rule).second;
}

void ContentCheck::Report(std::string problem) {
    if (std::ranges::count(_problems, problem) == 0) _problems.push_back(std::move(problem));
}

std::string ContentCheck::SourceOf(std::string_view table) const {
    const std::string file = fmt::format("tables/{}.json", table);
    return exists(_folders.source / file) ? "content/" + file : fmt::format("The derived table {}", table);
}

void ContentCheck::ReportUnknownColumns(const std::string& table, const std::string& mapped) {
    std::map<std::string, std::string> unknown;
    const auto written = nlohmann::json::parse(ReadFile(TablePath(_folders.output, table)));
    CollectUnknown(written, nlohmann::json::parse(mapped), "", unknown);
    for (const auto& [name, path] : unknown) Row(table, path).Require(false, "its class has no \"{}\"", name);
}

}  // namespace tools
