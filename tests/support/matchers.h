/*
 * Compares vectors by the distance between them, not axis by axis, and prints both when they
 * differ.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/maths.h"

// EXPECT_TRUE(IsNear(transform.Position(), {1, 2, 3}))
inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 0.001f) {
    // The tolerance itself still passes. With 0.001, being off by 0.0008 on two axes fails, as the
    // distance is about 0.0011.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

inline testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance = 0.001f) {
    return IsNear(Vector3(actual, 0.0f), Vector3(expected, 0.0f), tolerance);
}
