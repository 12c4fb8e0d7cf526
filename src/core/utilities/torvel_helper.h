#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/object.h"

class ParticleSystem;
class TrailRenderer;

namespace Helper {

// The studio's odds and ends.
class TorvelHelper {
public:
    static constexpr Vector2 Down{0.03f, -0.97f};
    static constexpr std::string_view strNull = "null";

    // These two are for a graphic or a sprite renderer, and give it back.
    template <class Target>
    static Target& ChangeColor(Target& target, Color color) {
        target.SetColor(color);
        return target;
    }

    template <class Target>
    static Target& ChangeAlpha(Target& target, float alpha) {
        return ChangeColor(target, target.GetColor().WithAlpha(alpha));
    }

    // Changes the start colour, but for its alpha.
    static void ChangeColorParticle(ParticleSystem& particles, Color color);

    // A list whose elements share nothing with the given ones: those held by pointer are asked for their Clone().
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> clones;
        clones.reserve(list.size());
        for (const T& element : list) {
            if constexpr (requires { element->Clone(); }) {
                clones.push_back(element->Clone());
            } else {
                clones.push_back(element);
            }
        }
        return clones;
    }

    static void HideTrail(TrailRenderer& trail);
    static void ShowTrail(TrailRenderer& trail);

    // Routines on the host, so they end when its object is deactivated.
    static RoutineHandle DelayWait(Component& host, float delay, Callback<> onComplete);
    static RoutineHandle DelayFrame(Component& host, int frames, Callback<> onComplete);

    static void Scale(Transform& transform, float scale) { transform.SetLocalScale(scale); }
    static void RotateLocalEuler(Transform& transform, float angle) { transform.SetLocalEulerAngles({0, 0, angle}); }

    // The whole part, plus one when the first decimal is 5 or more.
    static int ConvertToInt(float value);

    static int Positive(int value) { return value < 0 ? 0 : value; }
    static double Positive(double value) { return value > 0.0 ? value : 0.0; }

    template <class T>
    static T PositiveOrDefault(T value, T defaultValue) {
        return value < T{} ? defaultValue : value;
    }

    template <class T, class Action>
    static void Positive(T value, Action action) {
        CompareAB(value, T{}, action);
    }

    template <class T, class Action>
    static void CompareAB(T a, T b, Action action) {
        if (a > b) action();
    }
};

class GamePlayHelper {
public:
    // Turns a direction clockwise as the viewer sees it, and gives its x and y at a length of 1. A direction
    // that is zero, or within 2 degrees of straight down, is first tipped to TorvelHelper::Down.
    static Vector2 RotateDirection(Vector3 origin, float angle);
    static Vector2 RotateDirection(Vector2 origin, float angle) { return RotateDirection(Vector3(origin, 0), angle); }
};

}  // namespace Helper
