// The rules that hold for all content, whichever feature it belongs to.
#include <nlohmann/json.hpp>
#include <regex>

#include "framework/ui/UIController.h"
#include "framework/ui/UITableConfig.h"
#include "framework/ui/widgets/UIAnimationListener.h"
#include "framework/util/FrameworkConst.h"
#include "platform/assets/Catalog.h"
#include "platform/core/File.h"
#include "platform/scene/ComponentClasses.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace framework;
namespace fs = std::filesystem;

// A sorted set, so that files come in the same order on each run, whatever order the file system
// gives.
std::set<fs::path> FilesUnder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

// Every address there is, to tell which texts are meant as one.
class AddressBook {
public:
    // The built tables count as addresses too, by their path within the output folder.
    explicit AddressBook(const fs::path& output) {
        for (std::string& address : Assets::GetCatalog().Addresses()) _addresses.insert(std::move(address));
        for (const fs::path& file : FilesUnder(output)) {
            if (file.extension() == ".json") _addresses.insert(file.lexically_relative(output));
        }
    }

    // It lies in a top folder that addresses have.
    bool LooksLikeOne(const std::string& text) const {
        // Takes text with a slash and no blank whose first folder begins some address:
        // "Views/Shop" counts if there is anything under "Views/", while "and/or" is ordinary text
        // unless there is a folder "and/".
        const std::size_t slash = text.find('/');
        return slash != text.npos && text.find(' ') == text.npos && AnyStartsWith(text.substr(0, slash + 1));
    }
    // Code may add the extension.
    bool Resolves(const std::string& text) const { return _addresses.contains(text) || AnyStartsWith(text + '.'); }
    // In a sorted set, all strings with a common prefix stand together from lower_bound on, so
    // looking at one is enough. With the added dot, "Views/Main" is met by "Views/Main.xml" but
    // not by "Views/MainMenu.xml".
    bool AnyStartsWith(const std::string& prefix) const {
        const auto next = _addresses.lower_bound(prefix);
        return next != _addresses.end() && next->starts_with(prefix);
    }

private:
    std::set<std::string> _addresses;
};

void CheckTextIds(ContentCheck& check, const std::string& address, const Element& element) {
    for (const auto& [attribute, value] : element.attributes) {
        if (element.name != "LanguageText" || !NamesMatch(attribute, "Serial")) continue;
        // One attribute may list several ids, and each must be a text.
        for (const int id : Parse<std::vector<int>>(value)) check.At(address).Text(id);
    }
    for (const Element& child : element.children) CheckTextIds(check, address, child);
}

// Whether the element, or a child that is no node of its own, is a T.
template <class T>
bool Carries(const Element& element) {
    // dynamic_cast needs an object, so one is created just for the test; a class derived from T
    // counts as well. Elements that are no component have no type here.
    const ComponentClass* type = ComponentClasses::Find(element.name);
    if (type && dynamic_cast<T*>(type->create().get())) return true;
    return std::ranges::any_of(element.children,
                               [](const Element& child) { return !child.Has("name") && Carries<T>(child); });
}

std::vector<UITableInfo> Views() {
    return FromJson<UITableConfig>(Assets::LoadResource<TextAsset>("UITable")->text).Infos;
}

// Calls visit(place, line) for each line of the game's sources that is not a comment.
template <class Visit>
void ForEachSourceLine(ContentCheck& check, Visit visit) {
    // The source folders are siblings of the content folder. canonical comes first because the
    // parent of a relative path such as "content" would be empty.
    const fs::path root = fs::canonical(check.Folders().source).parent_path();
    for (const char* layer : {"platform", "framework", "game"}) {
        for (const fs::path& file : FilesUnder(root / layer)) {
            const std::string name = file.lexically_relative(root);
            std::istringstream lines(ReadFile(file));
            int number = 0;
            for (std::string line; std::getline(lines, line);) {
                ++number;
                // Skips only lines that begin as a comment; one that follows code on its line is
                // still searched.
                if (!Trim(line).starts_with("//")) visit(check.At(fmt::format("{}:{}", name, number)), line);
            }
        }
    }
}

// The first group of every match.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

bool Mentions(const std::string& line, std::string_view word) { return line.find(word) != line.npos; }

}  // namespace

CONTENT_RULE(AssetsLoadAndBind) {
    // Only the builder reads this kind.
    Assets::RegisterLoader("FloorPlan", [](const Element&) { return std::make_shared<AssetBase>(); });
    for (const std::string& address : Assets::GetCatalog().Addresses()) {
        check.At(address).Attempt([&] {
            const auto made = std::dynamic_pointer_cast<const Template>(Assets::Load(address));
            // Other kinds of asset have passed once they load; only templates have text ids and
            // bindings to check.
            if (!made) return;
            CheckTextIds(check, address, made->Declaration());
            made->Validate();
        });
    }
}

CONTENT_RULE(ViewsCanOpen) {
    for (const UITableInfo& view : Views()) {
        const auto place = check.At(view.Template);
        place.Attempt([&] {
            const Element& root = Assets::Load<Template>(view.TemplatePath)->Declaration();
            // A single child is taken as the view's own node; otherwise the declaration itself is.
            const Element& node = root.children.size() == 1 ? root.children.front() : root;
            place.Require(Carries<UIController>(node), "the root of {} carries no view", view.UIName);
            place.Require(Carries<UIAnimationListener>(node), "the root of {} is no <ViewRoot>", view.UIName);
        });
    }
}

// Words on the screen are translated, so a view takes them from the text table. Only the game's name is written out,
// and the languages, each under its own name.
CONTENT_RULE(ViewsWriteNoWords) {
    // Two Latin letters in a row make a word, so "x3" and "5/10" pass while "Go" does not.
    const std::regex word("[A-Za-z]{2,}");
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // descend.
    const auto visit = [&](const auto& self, const std::string& view, const Element& element) -> void {
        const std::string* text = element.Find("text");
        if (text && *text != "Quilbet" && std::regex_search(*text, word)) {
            check.At(element.Where()).Require(false, "{} writes \"{}\" instead of taking a text id", view, *text);
        }
        for (const Element& child : element.children) self(self, view, child);
    };
    for (const UITableInfo& view : Views()) {
        if (view.UIName == "LanguageList") continue;
        check.At(view.Template).Attempt([&] {
            visit(visit, view.UIName, Assets::Load<Template>(view.TemplatePath)->Declaration());
        });
    }
}

CONTENT_RULE(AddressesInTablesResolve) {
    const AddressBook book(check.Folders().output);
    for (const fs::path& file : FilesUnder(check.Folders().output)) {
        // This table holds the translated texts, where a slash is no sign of an address.
        if (file.extension() != ".json" || file.stem() == "Localization") continue;
        // Flattening turns the tree into pairs of path and value, so one loop reaches strings at
        // any depth and the path tells where each stands.
        const auto values = nlohmann::json::parse(ReadFile(file)).flatten();
        std::set<std::string> seen;
        for (const auto& [path, value] : values.items()) {
            // An address used many times in a table is reported once, at its first path. The test
            // comes last so that only texts that look like addresses are remembered.
            if (!value.is_string() || !book.LooksLikeOne(value) || !seen.insert(value).second) continue;
            check.Row(file.stem().string(), path).Require(book.Resolves(value), "there is no asset {}", value.dump());
        }
    }
}

// Finds what is written out: addresses and their fixed beginnings, sounds, views, and text ids named `...Text` or
// `Str...`.
CONTENT_RULE(NamesInCodeResolve) {
    const AddressBook book(check.Folders().output);
    const auto views = Views();
    // The group ends at the first brace, so "Views/Room{}" gives "Views/Room"; the rest of the
    // literal is matched too, so that the next search starts behind it.
    const std::regex literal(R"re("([^"{]*)[^"]*")re");
    const std::regex sound(R"re((?:GetSound|PlayUISound)\("([^"{]+)"\))re");
    const std::regex view(R"re((?:ShowUI|AutoPopUI)(?:<\w+>)?\("(\w+)")re");
    // Finds 120 in "TitleText = 120" and 7 in "StrOk = 7".
    const std::regex textId(R"(\b(?:\w*Text(?:Id|ID)?|Str[A-Z]\w*) = (\d+)\b)");

    ForEachSourceLine(check, [&](const ContentCheck::Place& place, const std::string& line) {
        // Limits the ids to constants; an ordinary assignment to a variable named like a text is
        // no text id.
        if (Mentions(line, "constexpr int")) {
            for (const std::string& id : Matches(line, textId)) place.Text(std::stoi(id));
        }
        if (!Mentions(line, "\"") || line.starts_with("#include")) return;
        for (const std::string& text : Matches(line, literal)) {
            // Tests for a beginning only, since code may complete the address at run time. The
            // more exact test would refuse "Views/Room" where only "Views/Room1.xml" exists.
            if (book.LooksLikeOne(text)) place.Require(book.AnyStartsWith(text), "there is no asset \"{}\"", text);
        }
        // This quick test covers both functions in the pattern, as the one for "UI" below does for
        // its two; a further function must fit the test as well as the pattern.
        if (Mentions(line, "Sound(")) {
            for (const std::string& name : Matches(line, sound)) place.Address(FrameworkConst::GetSound(name));
        }
        if (Mentions(line, "UI")) {
            for (const std::string& name : Matches(line, view)) {
                place.Require(std::ranges::count(views, name, &UITableInfo::UIName) > 0, "there is no view {}", name);
            }
        }
    });
}

}  // namespace tools
