/*
 * Pins down the results of small value types and helpers: text hashes, integer and float pairs,
 * weighted lists, random draws, curves, time formats and scene lookup. The checks on random draws
 * pass a lambda to Outcomes, which collects the distinct results, so a test compares whole sets
 * and catches both a missing value and one out of range. The remaining checks compare single calls
 * with fixed results.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/utilities/bezier.h"
#include "core/utilities/core_extensions.h"
#include "core/utilities/json_helper.h"
#include "core/utilities/random_helper.h"
#include "core/utilities/scene_utils.h"
#include "core/utilities/string_hash.h"
#include "core/utilities/time_utils.h"
#include "core/utilities/torvel_helper.h"
#include "core/values/duo_types.h"
#include "core/values/toggle_type.h"
#include "core/values/weighted_list.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/matchers.h"

using namespace Corvane;
using namespace Helper;

namespace {

// Every value that a draw gives in many tries.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
    std::set<int> seen;
    // With 2000 independent draws, even a result of 1% chance is missed only about twice in a
    // billion runs (0.99 to the power 2000), so the set can be compared exactly.
    for (int i = 0; i < 2000; ++i) seen.insert(draw());
    return seen;
}

}  // namespace

// The numbers are fixed by hand because a hash that changed would no longer match one stored
// earlier. Hashing stops at the first zero character, so "abc\0def" gives the same value as "abc".
TEST(StringHash, NeverChanges) {
    using namespace std::string_view_literals;
    const std::vector<std::pair<std::string_view, std::int32_t>> cases{
        {"", 371857150},       {"a", 372029373},
        {"abc", 1099313834},   {"abc\0def"sv, 1099313834},
        {"level", 1594891052}, {"Experience", -1592477018},
        {"é€😀", 2053399070}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(StringHash(text), hash) << text;
}

// Lerp on integers rounds a half to the even neighbour (2.5 gives 2, 7.5 gives 8) and clamps its
// factor, while multiplying cuts towards zero (10.5 gives 10, -3.5 gives -3). Remap does not
// clamp: 15 in 0..10 lies 1.5 ranges along, hence 250.
TEST(DuoTypes, RoundTruncateAndPrint) {
    EXPECT_EQ(DuoInt(0, 10).Lerp(0.25f), 2);
    EXPECT_EQ(DuoInt(0, 10).Lerp(0.75f), 8);
    EXPECT_EQ(DuoInt(0, 10).Lerp(2.0f), 10);
    EXPECT_EQ(DuoInt(7, 9) * 1.5f, DuoInt(10, 13));
    EXPECT_EQ(DuoInt(-7, 9) * 0.5f, DuoInt(-3, 4));
    EXPECT_THROW(DuoInt(1, 1) / DuoInt(1, 0), std::domain_error);
    EXPECT_EQ(DuoFloat::Remap(15.0f, {0, 10}, {100, 200}), 250.0f);
    EXPECT_EQ(DuoFloat::Lerp({0, 10}, {10, 30}, 0.5f).ToString(), "(5.0, 20.0)");
    EXPECT_EQ(DuoColor(kBlack, kWhite).Lerp(0.5f), Color::Hex(0x7F7F7F));
}

TEST(DuoTypes, AreAPairOrOneNumberInData) {
    EXPECT_EQ(FromJson<DuoInt>("[5, 3]"), DuoInt(5, 3));
    EXPECT_EQ(ToJson(FromJson<DuoFloat>("0.5")), "[0.5,0.5]");
    EXPECT_THROW(FromJson<DuoInt>("[1]"), RecordError);
}

TEST(Draws, CoverExactlyTheirRange) {
    EXPECT_EQ(Outcomes([] { return DuoInt(3, 5).Random(); }), (std::set{3, 4, 5}));
    // Range leaves out the upper end, unlike Random on the same pair.
    EXPECT_EQ(Outcomes([] { return Range(DuoInt(3, 5)); }), (std::set{3, 4}));
    EXPECT_EQ(Outcomes([] { return RandomHelper::RandomInRange(RangeIntValue{3, 4}); }), (std::set{3, 4}));
    EXPECT_EQ(Outcomes([] { return RandomHelper::RandomWithPercent({30, 0, 70}); }), (std::set{0, 2}));
    // The percentages add up to 99, and the remaining 1% comes out as index -1.
    EXPECT_EQ(Outcomes([] { return RandomHelper::RandomWithPercent({30, 69}); }), (std::set{-1, 0, 1}));

    const std::vector list{7, 8, 9};
    EXPECT_EQ(Outcomes([&] { return GetRandomItem(list); }), (std::set{7, 8, 9}));
    EXPECT_EQ(Outcomes([&] { return *RandomHelper::RandomInCollection(2, list); }), (std::set{7, 8}));
    // Each pair is weight first, then item, so 8 has weight 0 and must not be drawn.
    const WeightedList<int> weighted({{1, 7}, {0, 8}, {3, 9}});
    EXPECT_EQ(Outcomes([&] { return *weighted.GetRandomItem(); }), (std::set{7, 9}));
}

TEST(Draws, FromTooLittleGiveNothing) {
    Halvek::Logs::Settings::LogEnable = true;
    const LogCapture log;
    const std::vector<int> none;
    const std::vector two{1, 2};
    EXPECT_EQ(WeightedList<int>().GetRandomItem(), nullptr);
    EXPECT_TRUE(RandomHelper::RandomInCollection(two, 3, false).empty());
    // One error comes from the empty weighted list, the other from asking for three different
    // items out of two.
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(RandomHelper::RandomInCollection(none), nullptr);
    EXPECT_EQ(RandomHelper::RandomInCollection(two, 3, true).size(), 3U);
    EXPECT_THAT(RandomHelper::RandomInCollection(two, 2, false), testing::UnorderedElementsAre(1, 2));
}

TEST(Draws, AShuffleReachesEveryOrderAndKeepsTwoListsInStep) {
    const auto shuffle = [] {
        std::vector digits{1, 2, 3};
        std::vector twins = digits;
        RandomHelper::Shuffle(digits, twins);
        EXPECT_EQ(digits, twins);
        // Two digits are enough to tell the orders apart, since the third follows from them: 2, 3,
        // 1 gives 23. Three items have 3! = 6 orders.
        return digits[0] * 10 + digits[1];
    };
    EXPECT_EQ(Outcomes(shuffle).size(), 6U);
}

TEST(Helpers, Geometry) {
    EXPECT_TRUE(IsNear(Bezier::EvaluateCubic(kZero, kUp, kOne, kRight, 1.7f), kRight));
    // At the middle the four points weigh 1/8, 3/8, 3/8 and 1/8, so y is 3/8 + 3/8 = 0.75 from the
    // two inner points.
    EXPECT_TRUE(IsNear(Bezier::EvaluateCubic(kZero, kUp, kOne, kRight, 0.5f), {0.5f, 0.75f, 0.375f}));
    EXPECT_TRUE(IsNear(GamePlayHelper::RotateDirection(Vector2(0, 3), 90.0f), Vector2(1, 0)));
    // A zero vector has no direction to turn, so down is the answer.
    EXPECT_TRUE(IsNear(GamePlayHelper::RotateDirection(Vector2(0), 0.0f), Normalized(TorvelHelper::Down)));
    EXPECT_NEAR(Distance(GetRandomPositionAroundObject(kOne, 2.0f, 2.0f), kOne), 2.0f, 0.001f);
}

TEST(Helpers, NumbersAndTexts) {
    EXPECT_EQ(TorvelHelper::ConvertToInt(2.5f), 3);
    EXPECT_EQ(TorvelHelper::ConvertToInt(2.45f), 2);
    EXPECT_EQ((IntToggle{false, 5}.Handle(2)), 2);
    // The input is in minutes: 90.5 is 5430 seconds. Doubled letters give the whole time in that
    // unit, single ones the part of a clock reading.
    EXPECT_EQ(TimeUtils::GetFormatedTime(90.5, "{hh} {mm} {ss} {h}:{m}:{s}"), "1 90 5430 1:30:30");
    EXPECT_EQ(TimeUtils::GetCurrentDateString(TimeUtils::FORMAT_FULL), "2/3/2026 12:00:00");
    EXPECT_EQ(TimeUtils::GetCurrentUnixTimestamp() - TimeUtils::GetCurrentDayUnixTimestamp(), 12 * 3600);
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<int>(R"({"Items": [1, 2]})")), R"({"Items":[1,2]})");

    Scene::Register("Game/Scenes/Home.scene", [] {});
    // A scene is found by its file name without folder or extension, and case is ignored.
    EXPECT_TRUE(SceneUtils::DoesSceneExist("home"));
    EXPECT_FALSE(SceneUtils::DoesSceneExist("Scenes"));
}
