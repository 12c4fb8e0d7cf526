/*
 * Moves one star through two timed stages, with its trail kept at the same position. The
 * constructor makes all the random draws, so Update only evaluates the curves against the elapsed
 * time and must be called until it returns true.
 */
#include "menu/track/exp_star_data.h"

#include "core/utilities/bezier.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "tween/ui_particles/ui_particle_trail.h"

namespace Corvane {

ExpStarData::ExpStarData(RectTransform& flying, UI::Particle::UIParticleTrail& itsTrail,
                         const ExperienceStarsFlightData& flight)
    : star(flying), trail(itsTrail), data(&flight), startPoint(flying.AnchoredPosition()), startTime(Time::Now()) {
    // Flattened to two dimensions, a unit vector is at most 1 long, so the drawn distance is an
    // upper limit. Sharing one direction puts middlePoint and key1 on the same line through the
    // start.
    const Vector2 direction(Random::OnUnitSphere());
    middlePoint = startPoint + direction * flight.FirstStageDistance();
    key1 = startPoint + direction * flight.Key1();
    key2 = endPoint + flight.Key2();
    duration1 = flight.FirstStageDuration();
    duration2 = flight.SecondStageDuration();

    Place(startPoint, flight.starsScale1.Evaluate(0.0f));
    trail->GetTransform().SetLocalScale(1.0f);
    trail->Init();
    trail->SetIsPlaying(true);
}

bool ExpStarData::Update() {
    const float time = Time::Now() - startTime;
    // With stages of 0.4 and 0.6 seconds, a star at 0.7 seconds is (0.7 - 0.4) / 0.6 = 0.5 through
    // the second. A stage of zero length is skipped, so neither division meets a zero.
    if (time < duration1) {
        const float progress = time / duration1;
        const float way = Clamp01(data->pathCurve1.Evaluate(progress));
        Place(Lerp(startPoint, middlePoint, way), data->starsScale1.Evaluate(progress));
        return false;
    }
    if (time < duration1 + duration2) {
        const float progress = (time - duration1) / duration2;
        const Vector3 point = Bezier::EvaluateCubic({middlePoint, 0.0f}, {key1, 0.0f}, {key2, 0.0f}, {endPoint, 0.0f},
                                                    data->pathCurve2.Evaluate(progress));
        Place(Vector2(point), data->starsScale2.Evaluate(progress));
        return false;
    }

    star->SetActive(false);
    trail->SetIsPlaying(false);
    trail->SetDisableWhenReady(true);
    return true;
}

void ExpStarData::Place(Vector2 position, float scale) const {
    star->SetAnchoredPosition(position);
    star->SetLocalScale(scale);
    trail->SetAnchoredPos(position);
}

}  // namespace Corvane
