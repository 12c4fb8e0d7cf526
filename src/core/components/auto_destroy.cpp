/*
 * One component polls a countdown each frame and removes its object in the chosen way; the other
 * schedules a single delayed destruction when it is created.
 */
#include "core/components/auto_destroy.h"

#include "core/pools/studio_pool_extensions.h"
#include "engine/particles/particle_system.h"

void AutoDestroy::StartAutoDestroy(float seconds, HideType type) {
    // Kept in the field because OnEnable and OnDisable start the countdown from it again.
    timeLife = seconds;
    hideType = type;
    countdowner.StartCountdown(timeLife);
}

void AutoDestroy::OnEnable() {
    if (activeOnEnable) countdowner.StartCountdown(timeLife);
}

void AutoDestroy::OnFrame() {
    if (!countdowner.IsCountdowning()) return;
    countdowner.Countdowning();
    if (!countdowner.IsTimeOut()) return;

    switch (hideType) {
        case HideType::Destroy: return Destroy(GetObject());
        case HideType::Disable: return SetActive(false);
        case HideType::Pool: return Halvek::Recycle(this);
    }
}

void AutoDestroyPS::OnCreate() {
    const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
    // A particle may be born just as the duration ends, so a 5 s duration and a 2 s lifetime give
    // 7 s.
    const float timeLeft = particles->StartLifetime() + particles->Duration();
    CallAfter(timeLeft, {this, [this] { Destroy(GetObject()); }});
}
