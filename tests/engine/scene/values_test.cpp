/*
 * Checks the plain values of a scene: rotations, conversions to int, rectangles, random draws,
 * dates, curves and gradients. The tests share no state and mostly compare against results worked
 * out by hand. Dates are also written and read back, so that the writer and the parser are held to
 * each other.
 */
#include "engine/scene/calendar.h"
#include "engine/scene/curve.h"
#include "engine/scene/random.h"
#include "engine/storage/record.h"
#include "support/matchers.h"

namespace {

TEST(Maths, EulerAnglesSurviveARoundTripAndApplyRollFirst) {
    // Angles are compared, not rotations, so each sample has to be in the form ToEuler returns:
    // 300 rather than -60, and at a first angle of 90 the whole remaining turn in the second.
    for (const Vector3 angles : {Vector3(0, 0, 0), Vector3(48, 200, 10), Vector3(300, 90, 350), Vector3(90, 30, 0)}) {
        EXPECT_TRUE(IsNear(ToEuler(Euler(angles)), angles, 0.05f));
    }
    // Shows the order: the third angle takes right to up, the first turns that out of the plane,
    // and the second brings it back to right.
    EXPECT_TRUE(IsNear(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(IsNear(LookRotation(kUp) * kForward, kUp));
    EXPECT_TRUE(IsNear(FromToRotation(kForward, -kForward) * kForward, -kForward));
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

TEST(Maths, ConversionsToIntSaturate) {
    EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    // The true result, -2147483649, is one below what an int holds.
    EXPECT_EQ(SaturatingSubtract(-2, std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
}

TEST(Maths, RectanglesOverlapOnlyWhereTheyShareArea) {
    const Rect square{0.0f, 0.0f, 10.0f, 10.0f};
    for (const auto& [other, overlaps] :
         {std::pair{Rect{5.0f, 5.0f, 10.0f, 10.0f}, true}, std::pair{Rect{2.0f, 2.0f, 1.0f, 1.0f}, true},  // inside
          std::pair{Rect{10.0f, 0.0f, 5.0f, 10.0f}, false},  // edge to edge
          std::pair{Rect{0.0f, -4.0f, 10.0f, 4.0f}, false}, std::pair{Rect{9.0f, 12.0f, 4.0f, 4.0f}, false}}) {
        EXPECT_EQ(square.Overlaps(other), overlaps) << other.x << " " << other.y;
        EXPECT_EQ(other.Overlaps(square), overlaps) << other.x << " " << other.y;
    }
}

TEST(RandomNumbers, WholeDrawsExcludeTheUpperBound) {
    std::map<int, int> counts;
    for (int draw = 0; draw < 300; ++draw) ++counts[Random::Range(3, 6)];
    // The map sorts its keys, and 300 draws make a missing number practically impossible.
    EXPECT_THAT(counts, testing::ElementsAre(testing::Key(3), testing::Key(4), testing::Key(5)));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Dates, IsoTextsRoundTripAndNonsenseIsRefused) {
    const DateTime time = DateTime::FromParts({2024, 2, 29, 23, 59, 58}).AddSeconds(0.25);
    EXPECT_EQ(time.ToIso(), "2024-02-29T23:59:58.2500000Z");
    EXPECT_EQ(DateTime::ParseIso(time.ToIso()), time);
    EXPECT_EQ(DateTime::FromParts({}).ticks, 0);
    for (const char* text : {"", "yesterday", "2023-02-29T00:00:00Z", "2024-01-01T25:00:00Z", "2024-01-01T00:00:00x"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(Dates, LocalTextsWithAZoneNameOneMoment) {
    const DateTime utc = DateTime::FromParts({2026, 3, 2, 23, 30, 0});
    const std::pair<int, const char*> zones[] = {{0, "2026-03-02T23:30:00+00:00"},
                                                 {14 * 3600, "2026-03-03T13:30:00+14:00"},
                                                 {-(3 * 3600 + 1800), "2026-03-02T20:00:00-03:30"}};
    for (const auto& [zone, text] : zones) {
        EXPECT_EQ(utc.ToLocalIso(zone), text);
        // The offset in the text wins over the 3600 seconds given.
        EXPECT_EQ(DateTime::ParseIsoAsUtc(text, 3600), utc) << text;
    }
    EXPECT_EQ(DateTime::ParseIsoAsUtc("2026-03-03T00:30:00", 3600), utc) << "local in the zone given";
    EXPECT_EQ(DateTime::ParseIsoAsUtc("2026-03-02T23:30:00Z", 3600), utc);
    for (const char* text :
         {"2026-03-02T23:30:00+24:00", "2026-03-02T23:30:00Z+01:00", "2026-03-02T23:30:00+1:000", "+01:00"}) {
        EXPECT_FALSE(DateTime::ParseIsoAsUtc(text, 0)) << text;
    }
}

TEST(Curves, RunStraightBetweenPlainKeysAndHoldTheirEnds) {
    const auto curve = FromJson<AnimationCurve>("[[0, 0], [1, 4], [3, 0]]");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.0f);
    // Between the keys at 1 and 3: 4 - 4 * 1.5 / 2 = 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), 0.0f);
    // The three colours lie at 0, 0.5 and 1, so 0.25 is halfway from black to white.
    EXPECT_FLOAT_EQ(FromJson<Gradient>(R"(["black", "white", "black"])").Evaluate(0.25f).r, 0.5f);
}

}  // namespace
