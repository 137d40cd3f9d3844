// Proves the built content against the rules that the code relies on. A feature adds its own in a file of its own under
// tools/content/rules; nothing else needs to list it.
//
//   CONTENT_RULE(Kennels) {
//       for (const auto& [id, kennel] : check.Table<KennelDataTable>("Kennel").KennelInfos) {
//           const auto row = check.Row("Kennel", id);
//           row.Text(kennel.Name);
//           row.Address<Sprite>(kennel.Icon);
//           row.Key(check.Table<RoomDataTable>("Room").RoomInfos, kennel.RoomId, "room");
//           row.Require(kennel.Cages > 0, "has {} cages", kennel.Cages);
//       }
//   }
#pragma once

#include <set>

#include "framework/tables/DataTableManager.h"
#include "platform/assets/Assets.h"
#include "tools/content/ContentBuilder.h"

#define CONTENT_RULE(Name)                                                              \
    static void Check##Name(::tools::ContentCheck& check);                              \
    static const bool Added##Name = ::tools::ContentCheck::AddRule(#Name, Check##Name); \
    static void Check##Name([[maybe_unused]] ::tools::ContentCheck& check)

namespace tools {

class ContentCheck {
public:
    // A row of a table, or a line of a file, that problems are reported for. Each test answers whether it held.
    class Place {
    public:
        Place(ContentCheck& check, std::string where) : _check(check), _where(std::move(where)) {}

        template <class... Args>
        bool Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
            if (!holds) _check.Report(_where + ": " + fmt::format(problem, std::forward<Args>(args)...));
            return holds;
        }
        bool Text(int textID) const;
        template <class TAsset = platform::AssetBase>
        bool Address(const std::string& address) const {
            return Attempt([&] { platform::Assets::Load<TAsset>(address); });
        }
        // That another table has the row; `what` names its rows.
        template <class Rows>
        bool Key(const Rows& rows, const Rows::key_type& key, std::string_view what) const {
            return Require(rows.contains(key), "there is no {} {}", what, key);
        }
        // That `work` does not throw.
        bool Attempt(const std::function<void()>& work) const;

    private:
        ContentCheck& _check;
        std::string _where;
    };

    // Runs every rule, in a run of the engine with its classes registered and no game started. One line a problem.
    static std::vector<std::string> Run(const ContentFolders& folders);

    using Rule = void (*)(ContentCheck&);
    static bool AddRule(std::string name, Rule rule);

    const ContentFolders& Folders() const { return _folders; }
    void Report(std::string problem);

    Place At(std::string where) { return {*this, std::move(where)}; }
    template <class Key>
    Place Row(std::string_view table, const Key& key) {
        return At(fmt::format("{}, row {}", SourceOf(table), key));
    }
    template <class Key>
    bool Require(bool holds, std::string_view table, const Key& key, std::string_view problem) {
        return Row(table, key).Require(holds, "{}", problem);
    }

    // The table as the game maps it. A column that its class lacks is reported, since the game would ignore it.
    template <class T>
    const T& Table(const std::string& name) {
        const T& table = framework::Table<T>(name);
        if (_tablesSeen.insert(name).second) ReportUnknownColumns(name, platform::ToJson(table));
        return table;
    }

private:
    explicit ContentCheck(ContentFolders folders) : _folders(std::move(folders)) {}

    std::string SourceOf(std::string_view table) const;
    void ReportUnknownColumns(const std::string& table, const std::string& mapped);

    ContentFolders _folders;
    std::set<std::string> _tablesSeen;
    std::vector<std::string> _problems;
};

}  // namespace tools
