/*
 * Checks how records described by FIELDS and ENUM_NAMES are read from JSON and written back, and
 * how errors name the place. Room holds a list of Spawn, so a complaint has to carry a path
 * through both.
 */
#include <gmock/gmock.h>

#include "engine/storage/assets.h"

namespace {

// The gap sets Elite's number, 5, apart from its position, 1; the name is read, the number
// written.
enum class Tier { Regular, Elite = 5 };
ENUM_NAMES(Tier, Regular, Elite)

struct Spawn {
    Tier tier = Tier::Regular;
    Vector3 position;
    FIELDS(tier, position)
};

// The defaults are not zero, so a field left alone differs from one cleared.
struct Room {
    std::string name = "hall";
    float chance = 0.1f;
    int coins = 7;
    std::vector<Spawn> spawns;
    FIELDS(name, chance, coins, spawns)
};

// Refuses unknown fields, which FromJson skips, and returns an empty text if nothing was wrong.
std::string Complaint(std::string_view json) {
    try {
        Archive::Read(json, Archive::UnknownFields::Refuse, [](Archive& archive) { archive.As<Room>(); });
    } catch (const RecordError& error) {
        return error.what();
    }
    return "";
}

TEST(Records, WriteFieldsInOrderAndKeepDefaultsForMissingOnes) {
    const auto room = FromJson<Room>(R"({"spawns": [{"tier": "Elite", "position": [1, 2, 3]}], "later": true})");
    EXPECT_EQ(ToJson(room), R"({"name":"hall","chance":0.1,"coins":7,"spawns":[{"tier":5,"position":[1.0,2.0,3.0]}]})");
}

TEST(Records, ComplaintsNameTheFieldAndWhatWasExpected) {
    // 3000000000 exceeds an int's 2147483647.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"spawns": [{}, {"tier": "Boss"}]})", R"(spawns[1].tier: expected one of Regular, Elite, found "Boss")"},
        {R"({"spawns": [{"position": [1, 2]}]})", "spawns[0].position: expected a list of 3 numbers"},
        {R"({"spawns": [{"positon": 1}]})", "spawns[0].positon: no such field"},
        {R"({"coins": 3000000000})", "coins: expected a whole number"},
        {"[]", "the top level: expected a record"},
        {"{\n\"coins\": ", "line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [json, complaint] : cases) EXPECT_THAT(Complaint(json), testing::HasSubstr(complaint));
}

TEST(DataAssets, BadOnesAreFatalAndNameTheirFile) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Assets::Load<Room>("data/nowhere"); }, ThrowsMessage<AssetError>(HasSubstr("nowhere.json")));
    // The file exists but has a field that Room lacks.
    EXPECT_THAT([] { Assets::Load<Room>("data/palette"); },
                ThrowsMessage<AssetError>(HasSubstr("palette.json: white")));
}

}  // namespace
