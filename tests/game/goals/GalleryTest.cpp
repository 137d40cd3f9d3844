/*
 * Plays through collecting, missions and upgrades of gallery pets, partly by tapping the views and
 * partly by calling the module. A pet is collected for gems, served customers advance its mission,
 * the finished mission is claimed for tokens, and an upgrade raises its level and bonus. Costs,
 * targets and rewards are read from the gallery's own table, so the tests follow a change of those
 * numbers.
 */
#include "game/goals/gallery/Gallery.h"

#include "tests/support/WorldTest.h"
#include "tools/playtest/BuiltWorld.h"
#include "tools/playtest/Target.h"

namespace game {
namespace {

constexpr int Cat = GalleryDataModel::FirstCat;
constexpr int Dog = GalleryDataModel::FirstDog;
constexpr int Beagle = 61;

class GalleryTest : public WorldTest {
protected:
    static Gallery& Pets() { return *Module<Gallery>(); }
    static const GalleryInfo& Info(int petId) { return *Pets().GetGalleryInfo(petId); }
    static std::int64_t Tokens() { return Wallet().GetItem(ItemType::Token); }
    static std::int64_t Gems() { return Wallet().GetItem(ItemType::Gem); }
    static void Serve(int petId, SectorType sector, int times) {
        for (int i = 0; i < times; ++i) World().OnPetServed(petId, sector);
    }
    // The pet must have an entry in the saved record, as the search result is used without a test
    // for absence.
    int Progress(int petId) {
        return std::ranges::find(game.Record<GalleryDataModel>().galleryModelInfo, petId, &GalleryModelInfo::id)
            ->upgradeProgress;
    }
    static bool Shows(std::string_view badge) { return !playtest::Target::FindAll(badge).empty(); }
};

TEST_F(GalleryTest, ACollectedPetGivesItsBonusAndComesWithCustomers) {
    playtest::BuiltWorld{}.Enter(game);
    // Spends all gems, so that collecting must end in the view for missing gems. The level of -1
    // stands for a pet not yet collected.
    Wallet().ConsumeItem(ItemType::Gem, Gems());
    game.Tap("gallery_btn");
    game.Tap("pet_61/collect_btn");
    game.ExpectView("GemLackView");
    game.Wait(0.5);
    game.Back();
    EXPECT_EQ(Pets().GetPetLevel(Beagle), -1);
    EXPECT_EQ(Pets().GetAddonValue(GalleryAddon::OfflineRevenueAddRatio), 0);

    // Exactly the price, so that a balance of 0 shows it was paid once.
    playtest::Give(ItemType::Gem, Info(Beagle).upgradeCost[0]);
    game.Tap("pet_61/collect_btn");
    EXPECT_EQ(Gems(), 0);
    game.ExpectText("Tap to continue");
    game.Tap("closeBtn");
    game.ExpectNoView("GalleryCollectView");

    game.Restart();
    EXPECT_EQ(Pets().GetAddonValue(GalleryAddon::OfflineRevenueAddRatio), Info(Beagle).addonValue[0]);
    // Progress can rise without a call to Serve here, which means that beagles now come as
    // customers on their own.
    EXPECT_TRUE(game.RunUntil([&] { return Progress(Beagle) > 0; }, 300));
}

TEST_F(GalleryTest, AMissionCountsItsOwnSectorAndPaysOnce) {
    // A copy, since it is used again after the restart below.
    const GalleryInfo dog = Info(Dog);
    const auto tokens = Tokens();
    // Neither the pet in another sector nor another pet in the right one counts. With one customer
    // short of the target, the claim pays nothing and the badge stays away.
    Serve(Dog, SectorType::Clinic, 9);
    Serve(Beagle, SectorType::Salon, 9);
    Serve(Dog, SectorType::Salon, dog.missionTarget[0] - 1);
    Pets().ClaimReward(Dog);
    EXPECT_EQ(Tokens(), tokens);
    EXPECT_FALSE(Shows("gallery_up_badge"));

    Serve(Dog, SectorType::Salon, 1);
    EXPECT_TRUE(Shows("gallery_up_badge"));
    EXPECT_FALSE(Pets().UpgradePet(Dog));
    game.Tap("gallery_btn");
    game.Tap("pet_67/avatar_btn");
    EXPECT_FALSE(Shows("gallery_up_badge"));
    game.Tap("GalleryDetailView/claim_btn");
    game.Restart();
    // The claim was saved, so asking again after the restart adds no second reward.
    Pets().ClaimReward(Dog);
    EXPECT_EQ(Tokens(), tokens + dog.missionReward[0]);
}

TEST_F(GalleryTest, APetRisesToItsTopLevel) {
    playtest::Give(ItemType::Gem, 1000);
    const GalleryInfo& cat = Info(Cat);
    for (int level = 0; level < GalleryInfo::MaxLevel; ++level) {
        const auto gems = Gems();
        // Index 0 of the costs and bonuses belongs to collecting, so the mission at level uses
        // level and the upgrade it leads to uses level + 1. One customer too many is served to
        // show that the surplus is dropped: the progress is 0 afterwards.
        Serve(Cat, cat.missionType[level], cat.missionTarget[level] + 1);
        // The gallery stays open beneath the detail view, so one tap serves all rounds.
        if (level == 0) game.Tap("gallery_btn");
        game.Tap("pet_6/avatar_btn");
        game.ExpectText("???");
        game.Tap("GalleryDetailView/claim_btn");
        game.Tap("GalleryDetailView/upgrade_btn");
        EXPECT_EQ(Gems(), gems - cat.upgradeCost[level + 1]);
        EXPECT_EQ(Pets().GetAddonValue(cat.addonType), cat.addonValue[level + 1]);
        EXPECT_EQ(Progress(Cat), 0);
        game.Tap("GalleryDetailView/close_btn");
    }
    game.Tap("pet_6/avatar_btn");
    game.ExpectText("Best friends");
    EXPECT_FALSE(game.HasText("???"));
    EXPECT_FALSE(Pets().UpgradePet(Cat));
}

TEST_F(GalleryTest, AMilestoneAnnouncesAPetThatTheStarsAllow) {
    EXPECT_FALSE(Pets().UpgradePet(Beagle));
    RestartWith({{301, 3}});
    // The stars alone bring no announcement; it takes the room's addons as well.
    EXPECT_FALSE(Shows("gallery_new_badge"));
    BuyAllAddons(301);
    EXPECT_TRUE(Shows("gallery_new_badge"));
}

}  // namespace
}  // namespace game
