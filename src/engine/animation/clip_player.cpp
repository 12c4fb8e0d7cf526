/*
 * Collects the events that a step passes and hands them out in a later call, first to the
 * listeners for that name in the order they were added, then to eventRaised.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/errors.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

void ClipPlayer::Listen(std::string eventName, Callback<> listener) {
    listeners.emplace_back(std::move(eventName), std::move(listener));
}

void ClipPlayer::OnCreate() {
    pose.Capture(GetTransform());
}

void ClipPlayer::OnEnable() {
    AnimationSystem::Add(*this);
}

void ClipPlayer::Step() {
    pendingEvents.clear();
    Advance(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta(), pendingEvents);
}

void ClipPlayer::RaiseEvents() {
    for (const AnimationEvent* event : pendingEvents) {
        if (!IsActiveAndEnabled()) return;
        RunGuarded([&] {
            const std::size_t count = listeners.size();
            // The count is taken beforehand, so a listener that is added by a callback first hears
            // the next event.
            for (std::size_t i = 0; i < count; ++i) {
                if (listeners[i].first == event->name) listeners[i].second();
            }
            eventRaised(*event);
        });
    }
}
