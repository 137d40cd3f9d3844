/*
 * Checks how records enter and leave their pool. A record returns when its last handle is dropped
 * or when DesSpawn gets it, and OnClear has run by then. Spawning takes the record that returned
 * first, with its fields back at their initial values.
 */
#include "framework/pool/ReferencePool.h"

#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using namespace platform;
using testing::ElementsAre;
using ReferencePoolTest = PlatformTest;

struct Record : IReference {
    void OnClear() override {
        if (clears) ++*clears;
    }
    int* clears = nullptr;
};

TEST_F(ReferencePoolTest, ReusesTheOldestRecordAsNew) {
    int clears = 0;
    auto a = Spawn<Record>(), b = Spawn<Record>();
    const Record *first = a.get(), *second = b.get();
    a->clears = &clears;
    a.reset();
    ReferencePool::DesSpawn(b);
    EXPECT_EQ(clears, 1);

    a = Spawn<Record>();
    EXPECT_EQ(a.get(), first);
    EXPECT_EQ(a->clears, nullptr);
    EXPECT_EQ(ReferencePool::Spawn(ReferenceType::Of<Record>()).get(), second);
    EXPECT_THROW(ReferencePool::Spawn(ReferenceType::Of<int>()), std::bad_cast);

    ReferencePool::ClearAll();
    // The handle a outlives the clearing, and its late release must not put a record back into a
    // pool.
    a.reset();
    EXPECT_EQ(ReferencePool::Count(), 0);
}

TEST_F(ReferencePoolTest, ARecordIsNotReusedWhileItIsHeldAndIsRefusedTwice) {
    auto record = Spawn<Record>();
    auto copy = record;
    ReferencePool::DesSpawn(record);
    // One of two handles was given up, so the record still belongs to copy and spawning has to
    // yield another.
    EXPECT_NE(Spawn<Record>(), copy);
    ReferencePool::DesSpawn(copy);
    ReferencePool::DesSpawn(copy);
    EXPECT_THAT(TakeErrors(), ElementsAre("References cannot be recycled repeatedly", "ReferenceType is invalid"));
}

}  // namespace
}  // namespace framework
