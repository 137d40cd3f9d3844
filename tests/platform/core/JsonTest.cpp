/*
 * Converts small described structs to JSON and back, and checks that nothing is lost, that gaps
 * are tolerated and that errors say where they are. The structs together cover a base class, an
 * enum, a map, a list, an optional and the vector types.
 */
#include "platform/core/Json.h"

#include <gmock/gmock.h>

#include "platform/core/OrderedMap.h"

namespace platform {
namespace {

// Cat starts at 1, so Dog is written as 2. Reading takes the number as well as the name.
enum class Breed { Cat = 1, Dog };
DESCRIBE_ENUM(Breed, Cat, Dog)

struct Named {
    std::string name;
    DESCRIBE(Named, (), name)
};

struct Pet : Named {
    Breed breed = Breed::Cat;
    float weight = 3;
    DESCRIBE(Pet, (Named), breed, weight)
};

struct Kennel {
    std::int64_t cash = 0;
    std::uint32_t serial = 0;
    OrderedMap<int, std::shared_ptr<Pet>> pets;
    std::vector<bool> clean;
    std::optional<Vector3> door;
    Quaternion facing = NoRotation;
    DESCRIBE(Kennel, (), cash, serial, pets, clean, door, facing)
};

TEST(JsonTest, RoundTripKeepsOrderAndExactNumbers) {
    // The first number is 2^53 + 1, which a double cannot hold, and the second is too big for a
    // signed 32-bit integer. Key 9 stands before 1 to show that the map is not sorted, and name
    // comes first because it belongs to the base.
    const std::string text =
        R"({"cash":9007199254740993,"serial":4000000000,"pets":{"9":{"name":"Мурка","breed":2,"weight":0.1},"1":null},)"
        R"("clean":[true,false],"door":{"x":1.0,"y":2.0,"z":3.5},"facing":{"x":0.0,"y":1.0,"z":0.0,"w":0.0}})";
    EXPECT_EQ(ToJson(FromJson<Kennel>(text)), text);
}

TEST(JsonTest, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    const auto pet = FromJson<Pet>(R"({"breed":"Dog","colour":"red"})");
    EXPECT_EQ(pet.breed, Breed::Dog);
    EXPECT_EQ(pet.weight, 3);
}

TEST(JsonTest, ErrorsNameThePlace) {
    // The path runs from the outermost member inwards, with map keys as steps of it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pets":{"4":{"weight":"heavy"}}})", "pets: 4: weight: expected a number"},
        {R"({"serial":-1})", "serial: expected a number in range"},
        {R"({"clean":{}})", "clean: expected an array"},
        {R"({"cash":)", "Not JSON"},
        {"[]", "expected an object"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Kennel>(text); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace platform
