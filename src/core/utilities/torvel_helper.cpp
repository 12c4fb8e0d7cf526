/*
 * Gathers small helpers for particles, trails, delayed callbacks, rounding and turning a
 * direction. Both delays share one coroutine and differ only in what it awaits and how often.
 */
#include "core/utilities/torvel_helper.h"

#include "core/components/hide_trail.h"
#include "engine/particles/particle_system.h"
#include "engine/render/ribbon_renderer.h"

namespace Helper {

namespace {

// The parameters are taken by value because the coroutine outlives the call that made it. With
// times at 0 or below, onComplete runs without any wait.
Routine CallAfterWaits(Wait wait, int times, Callback<> onComplete) {
    for (int waited = 0; waited < times; ++waited) co_await wait;
    onComplete();
}

}  // namespace

void TorvelHelper::ChangeColorParticle(ParticleSystem& particles, Color color) {
    particles.SetStartColor(color.WithAlpha(particles.StartColor().a));
}

void TorvelHelper::HideTrail(TrailRenderer& trail) {
    trail.GetObject().GetOrAddComponent<::HideTrail>().Hide();
}

void TorvelHelper::ShowTrail(TrailRenderer& trail) {
    trail.GetObject().GetOrAddComponent<::HideTrail>().Show();
}

RoutineHandle TorvelHelper::DelayWait(Component& host, float delay, Callback<> onComplete) {
    return host.StartRoutine(CallAfterWaits(Seconds(delay), 1, std::move(onComplete)));
}

RoutineHandle TorvelHelper::DelayFrame(Component& host, int frames, Callback<> onComplete) {
    return host.StartRoutine(CallAfterWaits(NextFrame(), frames, std::move(onComplete)));
}

int TorvelHelper::ConvertToInt(float value) {
    const float whole = std::trunc(value);
    // 2.5 leaves 0.5 and becomes 3. For a negative value the remainder is never positive, so -2.5
    // becomes -2.
    return TruncateToInt(value - whole >= 0.5f ? whole + 1.0f : whole);
}

Vector2 GamePlayHelper::RotateDirection(Vector3 origin, float angle) {
    if (Angle(origin, -kUp) < 2.0f) origin = Vector3(TorvelHelper::Down, 0.0f);
    return Normalized(Vector2(AngleAxis(angle, -kForward) * origin));
}

}  // namespace Helper
