/*
 * Tests how assets are loaded, shared, counted and dropped, by the addressable loader, its pool,
 * the two kinds of block and the editor loader. Loads finish only as frames run, so the tests make
 * requests, run frames or seconds, and then look at the answers, the users of an address and the
 * logged errors. TakeErrors() is called where a test expects errors.
 */
#include "framework/assets/AddressableLoader.h"
#include "framework/assets/AssetBlock.h"
#include "framework/assets/EditorLoader.h"
#include "framework/assets/SyncAssetBlock.h"
#include "platform/scene/Template.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Serves addresses such as "word:a" with a text asset that holds the word, and counts the loads.
// GoogleTest builds a new fixture for each test, so the counter and the answers start empty.
class AssetLoaderTest : public PlatformTest {
protected:
    AssetLoaderTest() {
        Assets::RegisterScheme("word", [this](const std::string& word) {
            ++loads;
            return std::make_shared<TextAsset>(word);
        });
    }

    // Success records the path and failure the message, both in `answers`, so a test sees their
    // order as well as their number.
    void Request(const std::string& address) {
        loader.LoadAssetAsync(address,
                              LoadAssetCallbacks::Create([this](auto& path, auto&, auto&) { answers.push_back(path); },
                                                         [this](auto&, auto& message) { answers.push_back(message); }));
    }
    int Users(const std::string& address) const { return loader.Pool().GetAssetInfo(address)->refCount; }

    // The cast to a reference throws if the manager uses another loader, so the tests cannot run
    // against the wrong one.
    AddressableLoader& loader = dynamic_cast<AddressableLoader&>(AssetManager::Loader());
    int loads = 0;
    std::vector<std::string> answers;
};

TEST_F(AssetLoaderTest, RequestsShareOneLoadAndAreNeverAnsweredInsideTheCall) {
    Request("word:a");
    const auto awaited = loader.LoadAssetAsync<TextAsset>("word:a");
    RunFrames();
    EXPECT_EQ(awaited.Result()->text, "a");
    // The callback request holds the third.
    EXPECT_EQ(Users("word:a"), 3) << "a fresh awaited load holds two";
    Request("word:a");
    // The asset is already loaded by now, and still the answer waits for a frame.
    EXPECT_EQ(answers.size(), 1);
    RunFrames();
    EXPECT_EQ(answers.size(), 2);
    EXPECT_EQ(loads, 1);
}

TEST_F(AssetLoaderTest, AFailedLoadIsLoggedOnceAndAnswersEveryone) {
    Request("nowhere");
    const auto awaited = loader.LoadAssetAsync<TextAsset>("nowhere");
    RunFrames();
    ASSERT_TRUE(awaited.IsDone());
    // An awaiting caller learns of the failure by a null result; the message goes to the callback.
    EXPECT_EQ(awaited.Result(), nullptr);
    EXPECT_THAT(answers, ElementsAre("Load nowhere Failed!"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unknown address \"nowhere\"")) << "the load's own report, and no other";

    Request("nowhere");
    RunFrames();
    EXPECT_EQ(TakeErrors().size(), 1) << "a later request loads again";
}

TEST_F(AssetLoaderTest, IdleAssetsGoAfterTenSecondsUnlessLocked) {
    for (const char* address : {"word:idle", "word:locked", "word:used"}) Request(address);
    RunSeconds(5);
    loader.SetLocked("word:locked", true);
    // "word:locked" is given back twice but was requested once, so its second return is the one
    // reported. "word:used" keeps its user.
    for (const char* address : {"word:idle", "word:locked", "word:locked"}) loader.UnloadAsset(address);
    EXPECT_THAT(TakeErrors(), ElementsAre("Asset spawn count is less than 0."));
    RunSeconds(6);
    // Eleven seconds after loading but six after the return all three remain, so the idle time
    // runs from the return.
    EXPECT_EQ(loader.Pool().Count(), 3);
    RunSeconds(10);
    // Sixteen seconds after the return the idle one is gone; the locked one and the used one stay.
    EXPECT_EQ(loader.Pool().Count(), 2);
    EXPECT_FALSE(loader.Pool().HasAssetInfo("word:idle"));
}

TEST_F(AssetLoaderTest, AFullPoolDropsThoseGivenBackLongestAgo) {
    AssetPool pool(10, 3, 10);
    for (const char* name : {"a", "b", "c"}) pool.Register({name, std::make_shared<TextAsset>(name), 1});
    // "a" is registered first but given back last, so its survival shows that the order of return
    // decides.
    for (const char* name : {"b", "c", "a"}) {
        pool.DesSpawn(name);
        // Frames pass between the returns so that they do not fall at the same moment.
        RunFrames();
    }
    pool.SetCapacity(1);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_TRUE(pool.HasAssetInfo("a"));
}

TEST_F(AssetLoaderTest, ABlockFillsItsTargetInOrderAndGivesEachLoadBack) {
    // This user is not the block's, so one must remain when the block has given back its own.
    Request("word:b");
    RunFrames();
    // Declared outside the scope of the block, so that they can be checked after it has ended.
    std::vector<Asset<TextAsset>> list;
    std::map<int, Asset<TextAsset>> map;
    {
        AssetBlock block;
        block.ConcurrentLoadAssetToList({"word:a", "word:b", "word:b"}, list).Detach();
        block.ConcurrentLoadAssetToDic(std::map<int, std::string>{{4, "word:c"}}, map).Detach();
        RunFrames();
        EXPECT_EQ(list.at(0)->text + list.at(1)->text + map.at(4)->text, "abc");
        // One from the request above and two from the list, which names the address twice.
        EXPECT_EQ(Users("word:b"), 3);
        // The block ends before a frame runs, so this load must add nothing to the list.
        block.ConcurrentLoadAssetToList({"word:late"}, list).Detach();
    }
    RunFrames();
    EXPECT_EQ(Users("word:b"), 1);
    EXPECT_EQ(list.size(), 3) << "a load ends with its block";
}

TEST_F(AssetLoaderTest, ASyncBlockRemembersFailuresByKind) {
    SyncAssetBlock block;
    EXPECT_NE(block.LoadAsset<TextAsset>("word:a"), nullptr);
    // The word loads as text but not as a Template. The second try fails as well, yet logs nothing
    // new, and the earlier success does not stand in for the other kind.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(block.LoadAsset<Template>("word:a"), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(AssetLoaderTest, TheEditorLoaderTakesItsTimeAndIsStrict) {
    const auto editor = SceneObject::Create("editor")->AddComponent<EditorLoader>();
    const auto awaited = editor->LoadAssetAsync<TextAsset>("word:a");
    // Two frames are too few here, unlike with the addressable loader, and the next run completes
    // the load.
    RunFrames(2);
    EXPECT_FALSE(awaited.IsDone());
    RunFrames();
    EXPECT_EQ(awaited.Result()->text, "a");
    editor->UnloadAsset("word:a");
    // One return too many throws here, where the addressable loader logs an error.
    EXPECT_THROW(editor->UnloadAsset("word:a"), Error);
}

}  // namespace
}  // namespace framework
