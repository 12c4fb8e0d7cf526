/*
 * Samples the easing curves directly, without running a tween: their ends, their smoothness and a
 * table of known values. The last test registers named curves with `Ease::Init` and looks them up
 * again, including a name that is not there.
 */
#include "tween/ease.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

using namespace Corvane;
using enum Ease::Type;

TEST(Ease, EveryCurveJoinsItsEndsWithoutJumpsAndSurvivesTheLastStep) {
    for (const Ease::Type ease : EnumValues<Ease::Type>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Ease::Interpolate(0.0f, ease), 0.0f, 1e-5f);
        EXPECT_NEAR(Ease::Interpolate(1.0f, ease), 1.0f, 1e-5f);
        // Walks the curve in steps of a thousandth. A change above 0.05 in one step counts as a
        // jump, which leaves room for steep curves.
        for (float p = 0.001f; p < 1.0f; p += 0.001f) {
            ASSERT_NEAR(Ease::Interpolate(p, ease), Ease::Interpolate(p - 0.001f, ease), 0.05f) << p;
        }
        // The last step of a tween can overshoot 1. The value there is free, but it must not
        // become nan or infinite.
        for (const float beyond : {1.01f, 1.6f, 2.0f}) EXPECT_TRUE(std::isfinite(Ease::Interpolate(beyond, ease)));
    }
}

TEST(Ease, GivesTheKnownValues) {
    // At a quarter of the way, in the order of the types.
    const float quarter[] = {0.25f,      0.0625f,    0.4375f,   0.125f,    0.015625f, 0.578125f, 0.0625f,    0.003906f,
                             0.683594f,  0.03125f,   0.000977f, 0.762695f, 0.015625f, 0.076120f, 0.382683f,  0.146447f,
                             0.031754f,  0.661438f,  0.066987f, 0.005524f, 0.823223f, 0.015625f, -0.005104f, 0.932350f,
                             -0.011049f, -0.161152f, 1.108455f, -0.1875f,  0.041136f, 0.472656f, 0.140625f};
    for (const Ease::Type ease : EnumValues<Ease::Type>()) {
        // The table is indexed by the number of the type, so a new or moved type needs its entry
        // at the same place.
        EXPECT_NEAR(Ease::Interpolate(0.25f, ease), quarter[static_cast<int>(ease)], 2e-5f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.75f, QuadOutIn), 0.875f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.5f, BackIn), -0.375f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.5f, BackOut), 1.375f);
    EXPECT_NEAR(Ease::Interpolate(0.5f, BounceOut), 0.71875f, 1e-5f);
    EXPECT_NEAR(Ease::Interpolate(4.0f / 11.0f, BounceOut), 1.0f, 1e-5f);
}

TEST(Ease, NamedCurvesSpanTheirKeysAndAMissingOneFallsBack) {
    // The curve's keys run from 0 to 2, so progress 0.5 is read at time 1, where the value is 2.
    // The second curve of the same name would give 9; the first one wins.
    const CustomEasingFunction curves[] = {{"Long", AnimationCurve::Linear(0, 0, 2, 4)},
                                           {"Long", AnimationCurve::Constant(9)}};
    Ease::Init(curves);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("Long").Interpolate(0.5f), 2.0f);

    const LogCapture log;
    // The fallback is a smooth curve, 3p² - 2p³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("Nope").Interpolate(0.25f), 0.15625f);
    EXPECT_TRUE(log.Has("[Tween]: Custom easing Nope is missing!"));
}
