// A business in the middle of its life whose save has one record damaged at a time. The game must start, say so, keep
// the damaged text and lose nothing else. Every record is damaged in one way by default, and in every way with
// QUILBET_LONG set.
#include <nlohmann/json.hpp>

#include "framework/save/CryptUtil.h"
#include "platform/core/Registry.h"
#include "platform/storage/Preferences.h"
#include "tests/support/GameTest.h"
#include "tests/tools/playtest/unbreakable/Stages.h"

namespace playtest {
namespace {

using framework::IDataModel;
using framework::SaveCipher;
using Json = nlohmann::ordered_json;
using Records = std::map<std::string, std::string>;
using testing::Contains;
using testing::ContainsRegex;

// Numbers from here on are ids that no table or record uses; a warning names one of them.
constexpr int MissingIds = 99'000;
constexpr const char* MissingIdPattern = "99[0-9]{3}";

// Whether a member of that name refers to a row of a table, or to an entry of another record.
bool IsReference(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    static const std::set<std::string> Others{"target",   "itemtype", "addontype",
                                              "employee", "props",    "_completedunits"};
    return name.ends_with("id") || Others.contains(name);
}

// The record with every reference made to point nowhere, each to a place of its own.
Json WithMissingIds(const Json& value, int& next, bool isReference = false) {
    Json changed = value;
    if (value.is_object()) {
        for (auto& [name, member] : changed.items()) member = WithMissingIds(member, next, IsReference(name));
    } else if (value.is_array()) {
        for (Json& element : changed) element = WithMissingIds(element, next, isReference);
    } else if (isReference && value.is_number_integer()) {
        changed = ++next;
    }
    return changed;
}

// Each value of the object, recursively, in a kind that it is not.
Json WithWrongTypes(const Json& value) {
    if (value.is_object()) {
        Json wrong = Json::object();
        for (const auto& [name, member] : value.items()) wrong[name] = WithWrongTypes(member);
        return wrong;
    }
    if (value.is_array()) return value.empty() ? Json::object() : Json::array({WithWrongTypes(value.front())});
    if (value.is_string()) return 7;
    return "seven";
}

struct Damage {
    const char* name;
    // From the record's JSON to the stored text.
    std::string (*apply)(const std::string& json);
};

constexpr Damage Damages[] = {
    {"NotBase64", [](const std::string&) -> std::string { return "#not$base64!"; }},
    {"CutShort",
     [](const std::string& json) { return SaveCipher().Encrypt(std::string_view(json).substr(0, json.size() / 2)); }},
    {"NotJson", [](const std::string&) { return SaveCipher().Encrypt("a dog, two cats and a parrot"); }},
    {"WrongTypes",
     [](const std::string& json) { return SaveCipher().Encrypt(WithWrongTypes(Json::parse(json)).dump()); }},
};

class DamagedSaveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Reach(game, Stage::Middle);
        game.Wait(60);
        framework::Entry().DataModel().SaveAllData();
        for (const std::string& name : Registry<IDataModel>::Names()) {
            if (Store().HasKey(name)) saved[name] = Store().GetString(name);
        }
        // Every start writes the time of the last game, which is all that this record holds.
        saved.erase("GameOfflineData");
    }

    static platform::Preferences& Store() { return platform::Preferences::Instance(); }
    static std::string Decrypted(const std::string& text) { return SaveCipher().Decrypt(text); }
    static std::string FirstRun(const std::string& name) {
        const auto fresh = Registry<IDataModel>::Create(name);
        fresh->DefaultInit();
        return fresh->SerializeData();
    }

    // Starts again from the saved game with one record's text replaced.
    void StartWith(const std::string& name, std::string stored) {
        game.Kill();
        game.BeforeLaunch([this, name, stored = std::move(stored)] {
            Store().DeleteAll();
            for (const auto& [each, text] : saved) Store().SetString(each, each == name ? stored : text);
            Store().Flush();
        });
        game.Start();
    }

    // Play may have changed them since, but none is set aside or back at its first-run values.
    void ExpectTheOthersKept(const std::string& damaged) {
        for (const auto& [name, text] : saved) {
            if (name == damaged) continue;
            EXPECT_FALSE(Store().HasKey(name + ".unreadable.1")) << name;
            const std::string json = Decrypted(Store().GetString(name));
            if (json != Decrypted(text)) EXPECT_NE(json, FirstRun(name)) << name;
        }
    }

    Records saved;
};

class DamagedRecordTest : public DamagedSaveTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordTest, IsSetAsideAndTheRestPlaysOn) {
    const bool everyWay = IsLongRun();
    const auto damageIndex = static_cast<std::size_t>(&GetParam() - Damages);
    for (std::size_t index = 0; const auto& [name, text] : Records(saved)) {
        if (!everyWay && index++ % std::size(Damages) != damageIndex) continue;
        SCOPED_TRACE(name);
        const std::string damaged = GetParam().apply(Decrypted(text));
        game.ExpectError(fmt::format("The saved {} cannot be read", name));
        StartWith(name, damaged);
        EXPECT_EQ(Store().GetString(name + ".unreadable.1"), damaged);
        ExpectTheOthersKept(name);
        game.Wait(20);
        game.Finish();
    }
}

TEST_F(DamagedSaveTest, IdsThatNothingKnowsAreReportedAndLeftAlone) {
    for (const auto& [name, text] : Records(saved)) {
        const std::string json = Decrypted(text);
        int next = MissingIds;
        const std::string damaged = WithMissingIds(Json::parse(json), next).dump();
        if (damaged == Json::parse(json).dump()) continue;
        SCOPED_TRACE(name + " " + damaged);
        EXPECT_NO_THROW({
            StartWith(name, SaveCipher().Encrypt(damaged));
            game.Wait(20);
            EXPECT_THAT(game.Warnings(), Contains(ContainsRegex(MissingIdPattern)));
            game.Finish();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedRecordTest, testing::ValuesIn(Damages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playtest
