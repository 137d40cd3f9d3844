/*
 * Runs a save manager over a temporary data folder and checks what becomes of a small record
 * between one start of the game and the next. A record is turned into JSON, encrypted and kept as
 * base64 text in Preferences under its type's name, and loading goes the same way back. Restart
 * builds a new session and manager over the same folder, so a value read afterwards comes from the
 * store or from the defaults. Faults in the log are counted over all restarts of one test.
 */
#include "framework/save/DataModelManager.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "app/Session.h"
#include "framework/save/CryptUtil.h"
#include "framework/save/ZarfenReader.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/TemporaryFolder.h"

namespace framework {
namespace {

// The two sets of defaults differ on purpose of the checks: a record built by DefaultInit has
// cages 1 and sign "new", while a field that loading left alone shows its initializer, 0 or
// "blank". Negative cages parse well and are refused only after deserializing.
struct KennelModel : DataModel<KennelModel> {
    void DefaultInit() override { cages = 1, sign = "new"; }
    void OnAfterDeserialize() override {
        if (cages < 0) throw Error("Negative cages");
    }

    std::int64_t cages = 0;
    std::string sign = "blank";
    DESCRIBE(KennelModel, (), cages, sign)
};

class DataModelManagerTest : public testing::Test {
protected:
    DataModelManagerTest() {
        Log::SetSink([this](LogLevel level, std::string_view) { errors += IsFault(level); });
        Restart();
    }
    // The sink captures this fixture, so it has to be gone before the members that it writes to.
    ~DataModelManagerTest() override { Log::SetSink(nullptr); }

    void Restart() {
        // Replacing the session destroys the old one first, so the two do not overlap. The model
        // is registered again before the new manager is made.
        session.emplace(Environment{.dataFolder = folder.Path()});
        Registry<IDataModel>::Add<KennelModel>();
        saves = SceneObject::Create("modules")->AddComponent<DataModelManager>();
    }
    KennelModel& Kennel() { return *saves->GetData<KennelModel>(); }
    static Preferences& Store() { return Preferences::Instance(); }

    // Declared before the session, and therefore destroyed after it, so that the folder is there
    // as long as something may write to it.
    playtest::TemporaryFolder folder;
    std::optional<app::Session> session;
    Ref<DataModelManager> saves;
    int errors = 0;
};

TEST_F(DataModelManagerTest, ARecordIsStoredOnlyWhenSavedAndWritingIsOn) {
    EXPECT_EQ(Kennel().cages, 1);
    // This is 2^53 + 1, the first whole number that a double cannot hold. If the JSON code went
    // through a double, 9007199254740992 would come back.
    Kennel().cages = 9'007'199'254'740'993;
    saves->SetWriteEnable(false);
    saves->SaveData(Kennel());
    EXPECT_FALSE(Store().HasKey("KennelModel"));

    saves->SetWriteEnable(true);
    saves->SaveAllData();
    Restart();
    EXPECT_EQ(Kennel().cages, 9'007'199'254'740'993);
}

TEST_F(DataModelManagerTest, AbsentFieldsKeepTheirInitializers) {
    Store().SetString("KennelModel", SaveCipher().Encrypt(R"({"cages":3})"));
    // The sign is "blank" and not "new", so DefaultInit plays no part when a stored record is
    // found.
    EXPECT_EQ(Kennel().sign, "blank");
}

// The text that `openssl enc -d -aes-256-cbc -nopad` makes of a stored value with the settings' key and IV.
std::string DecipherWithOpenssl(const std::string& stored) {
    const auto hex = [](std::string_view bytes) {
        std::string digits;
        // The bytes are read as unsigned char, because a negative char would be formatted with a
        // minus sign instead of two hex digits.
        for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
        return digits;
    };
    const std::string command =
        fmt::format("echo {} | openssl enc -d -aes-256-cbc -nopad -a -A -K {} -iv {}", stored,
                    hex(Application::Setting("saveKey")), hex(FromBase64(Application::Setting("saveIV"))));
    std::string text;
    // The pointer closes the pipe on leaving, and skips pclose if popen returned null; the text
    // then stays empty.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // c is an int so that EOF stays distinct from a byte of 255.
    for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST_F(DataModelManagerTest, TheStoredFormatIsWhatOpensslReads) {
    saves->SaveData(Kennel());
    EXPECT_EQ(Store().GetString("KennelModel"), "dGnkqzLeagg/zTzxTOI3o3ADLST3DHAsg0/7qqxERU0=");
    using namespace std::string_literals;
    // The JSON has 24 characters and is filled with 8 zero bytes up to two AES blocks of 16. The s
    // suffix keeps those zeros, as a plain literal would end at the first one.
    EXPECT_EQ(DecipherWithOpenssl(Store().GetString("KennelModel")),
              R"({"cages":1,"sign":"new"})"s + "\0\0\0\0\0\0\0\0"s);

    // Zero filling adds nothing to a text that already ends on a block: 32 bytes stay 32, while 33
    // grow to 48.
    for (const auto [length, stored] : {std::pair{32u, 32u}, {33u, 48u}}) {
        const std::string text(length, 'x');
        EXPECT_EQ(FromBase64(SaveCipher().Encrypt(text)).size(), stored);
        EXPECT_EQ(SaveCipher().Decrypt(SaveCipher().Encrypt(text)), text);
    }
}

TEST_F(DataModelManagerTest, AnUnreadableRecordIsSetAsideAndStartsAfresh) {
    const SaveCipher cipher;
    // The values fail one stage later each time: the base64, the block length (four base64
    // characters give at most 3 bytes, not 16), the decrypted text, a JSON null, a field of the
    // wrong type, and the check in OnAfterDeserialize.
    const std::vector<std::string> values{"not base64",
                                          "Zm9v",
                                          ToBase64(std::string(16, 'x')),
                                          cipher.Encrypt("null"),
                                          cipher.Encrypt(R"({"cages":"two"})"),
                                          cipher.Encrypt(R"({"cages":-1})")};
    for (int count = 0; const std::string& value : values) {
        Store().SetString("KennelModel", value);
        EXPECT_EQ(Kennel().cages, 1) << value;
        // A new manager is needed for the next round, since this one has its record in memory
        // already. It also shows that the copy set aside outlasts a restart; the copies are
        // numbered from 1 and earlier ones stay.
        Restart();
        EXPECT_EQ(Store().GetString(fmt::format("KennelModel.unreadable.{}", ++count)), value);
        EXPECT_EQ(errors, count);
    }
}

TEST_F(DataModelManagerTest, AWipeWorksWhileSuspendedAndNothingIsWrittenBack) {
    // This key belongs to no model, so the wipe has to reach beyond the registered records.
    Store().SetInt("User_Privacy", 1);
    saves->SaveData(Kennel());
    saves->SetWriteEnable(false);
    saves->ClearAllData();
    saves->SetWriteEnable(true);
    saves->SaveAllData();
    Restart();
    EXPECT_FALSE(Store().HasKey("KennelModel") || Store().HasKey("User_Privacy"));
}

TEST_F(DataModelManagerTest, AnImportOutlastsTheRunningGameAndABadOneChangesNothing) {
    Kennel().cages = 4;
    saves->SaveAllData();
    const std::string exported = DataModelManager::ExportAll();
    EXPECT_EQ(exported, R"({"KennelModel" : {"cages":4,"sign":"new"}})");
    // The first text is not valid JSON; the second is, but it is no object of records.
    for (const char* bad : {"{", "[]"}) EXPECT_ANY_THROW(saves->ImportAll(bad));
    EXPECT_EQ(DataModelManager::ExportAll(), exported);

    // The 5 is in memory and unsaved when the 4 is imported. The following SaveAllData must not
    // write it over the import.
    Kennel().cages = 5;
    saves->ImportAll(exported);
    saves->SaveAllData();
    Restart();
    EXPECT_EQ(Kennel().cages, 4);
}

TEST_F(DataModelManagerTest, TheSdkBackedReaderStoresAndResets) {
    const auto kennelIn = [](IDataReader& reader) -> KennelModel& {
        return static_cast<KennelModel&>(*reader.GetData(RecordClass::Of<KennelModel>()));
    };
    // Separate readers do not share their records in memory, so what the second and third see has
    // gone through the store.
    ZarfenReader first, second, third;
    kennelIn(first).cages = 7;
    first.SaveAllData();
    EXPECT_EQ(kennelIn(second).cages, 7);
    second.ClearData();
    EXPECT_EQ(kennelIn(second).cages, 1);
    EXPECT_EQ(kennelIn(third).cages, 1);
}

}  // namespace
}  // namespace framework
