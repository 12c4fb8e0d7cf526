#pragma once

#include "core/values/duo_types.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/curve.h"
#include "engine/storage/record.h"

namespace Corvane::UI::Particle {
class UIParticleTrail;
}

namespace Corvane {

// How stars fly: first straight out from where they appear, then along a curve into the icon. Lengths are canvas
// units and times are seconds. Every call for a range draws anew.
struct ExperienceStarsFlightData {
    AnimationCurve pathCurve1;
    AnimationCurve starsScale1;
    DuoFloat firstStageDistance;
    DuoFloat firstStageDuration;

    AnimationCurve pathCurve2;
    AnimationCurve starsScale2;
    DuoFloat key1;    // the curve's first handle, along the star's way out
    DuoVector3 key2;  // its second, from the icon
    DuoFloat secondStageDuration;

    float FirstStageDistance() const { return firstStageDistance.Random(); }
    float FirstStageDuration() const { return firstStageDuration.Random(); }
    float Key1() const { return key1.Random(); }
    Vector2 Key2() const { return Vector2(key2.Random()); }
    float SecondStageDuration() const { return secondStageDuration.Random(); }

    FIELDS(pathCurve1, starsScale1, firstStageDistance, firstStageDuration, pathCurve2, starsScale2, key1, key2,
           secondStageDuration)
};

// One star on its way from where it is to the origin of its parent.
class ExpStarData {
public:
    ExpStarData(RectTransform& flying, UI::Particle::UIParticleTrail& itsTrail,
                const ExperienceStarsFlightData& flight);

    // Moves it on. On landing it hides the star, lets its trail die out, and gives true.
    bool Update();

private:
    void Place(Vector2 position, float scale) const;

    Ref<RectTransform> star;
    Ref<UI::Particle::UIParticleTrail> trail;
    const ExperienceStarsFlightData* data;
    Vector2 startPoint;
    Vector2 middlePoint{0.0f};
    Vector2 key1{0.0f};
    Vector2 key2{0.0f};
    Vector2 endPoint{0.0f};
    float startTime;
    float duration1 = 0.0f;
    float duration2 = 0.0f;
};

}  // namespace Corvane
