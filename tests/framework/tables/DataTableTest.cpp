/*
 * Loads data tables from a made-up catalog and checks how they are found, mapped and refused. List
 * registers the files and the table list that names them; InitDataTables or StartGame then loads
 * what is listed, over several frames. A table becomes a typed object when it is asked for, so a
 * file with wrong contents shows up at that point and not while loading.
 */
#include "framework/localization/LanguageDataTable.h"
#include "framework/tables/DataTableManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Catalog.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using testing::HasSubstr;

struct PetInfo {
    int ID = 0;
    float Speed = 2;
    DESCRIBE(PetInfo, (), ID, Speed)
};

struct PetDataTable : DataTable<PetInfo> {
    OrderedMap<int, PetInfo> PetInfos;
    DESCRIBE(PetDataTable, (), PetInfos)
};

class DataTableTest : public PlatformTest {
protected:
    // An entry's path and name make the address: "/Test" and "Pet" lead to
    // Assets/GameRes/Test/Pet.json. Doubled braces are literal ones for fmt.
    static void List(std::string_view infos) {
        Assets::RegisterLoader("File", [](const Element& file) { return std::make_shared<TextAsset>(file.text); });
        Assets::GetCatalog().AddXml(
            fmt::format(R"(<Content>
            <File address="Resources/DataTable">{{"Infos": [{}]}}</File>
            <File address="Assets/GameRes/Test/Pet.json">{}</File>
            <File address="Assets/GameRes/Test/Bad.json">{{"PetInfos": 3}}</File>
        </Content>)",
                        infos, R"({"PetInfos": {"9": {"ID": 9, "Extra": 1}, "2": {"ID": 2, "Speed": 0.5}}})"),
            "test");
    }
};

TEST_F(DataTableTest, TablesLoadAtStartAndAreMappedOnce) {
    List(R"({"DataTableName": "Pet", "ExportFilePath": "/Test"}, {"DataTableName": "Bad", "ExportFilePath": "/Test"},
            {"DataTableName": "IAP", "ExportFilePath": "/Resources"})");
    DataTableManager& tables = Entry().DataTable();
    const Task<> loading = tables.InitDataTables();
    RunFrames(10);
    ASSERT_TRUE(loading.IsDone());

    const auto& pets = Table<PetDataTable>("Pet").PetInfos;
    // The file lists 9 before 2, so the map keeps the order of the file and does not sort its
    // keys.
    EXPECT_EQ(pets.begin()->first, 9);
    // Entry 9 gives no Speed and keeps the initializer; its unknown field Extra is ignored.
    EXPECT_EQ(pets.at(9).Speed, 2);
    EXPECT_EQ(pets.at(2).Speed, 0.5f);
    // Equal addresses show that the second request got the same mapped object.
    EXPECT_EQ(&tables.GetDataTable<PetDataTable>("Pet")->PetInfos, &pets);
    // A table that is already mapped to one type yields null for another.
    EXPECT_EQ(tables.GetDataTable<LanguageDataTable>("Pet"), nullptr);
    EXPECT_EQ(tables.GetDataTable<PetDataTable>("IAP"), nullptr);
    EXPECT_NE(tables.GetDataTable<PetDataTable>("QuilbetSpike"), nullptr);
    EXPECT_THAT([] { Table<PetDataTable>("Bad"); }, testing::ThrowsMessage<Error>(HasSubstr("\"Bad\"")));
}

TEST_F(DataTableTest, AMissingTableEndsStartUpWithItsName) {
    List(R"({"DataTableName": "Lost", "ExportFilePath": "/Test"})");
    Entry().StartGame("Nowhere").Detach();
    RunFrames(5);
    EXPECT_THAT(Application::Failure(), HasSubstr("\"Lost\""));
    EXPECT_EQ(TakeErrors().size(), 2);
}

}  // namespace
}  // namespace framework
