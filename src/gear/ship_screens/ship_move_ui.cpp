/*
 * Moves a body a little on each physics step, along its own up axis and across it. The first step
 * after it is shown loads the axes and starts the routine that changes the speed.
 */
#include "gear/ship_screens/ship_move_ui.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

void ShipMoveUI::OnPhysicsStep() {
    if (!canMove) return;
    if (!isLoad) Load();

    const float step = Time::kPhysicsStep;
    const Vector3 translatePosition = direction * speed * step;
    // The difference between two points of the wave, not the wave itself, so the sideways steps
    // add up to a swing and not a drift. With an amplitude of 2, a rise from 0.5 to 0.6 moves it
    // by 0.2.
    const Vector3 sinPosition = amplitudeDirection * amplitude * (WaveAt(curTime) - WaveAt(curTime - step));
    myRigi->MovePosition(myRigi->Position() + Vector2(translatePosition + sinPosition));
    curTime += step;
}

// It starts over when it is next shown. Going on at the speed it had, with its routine ended, it would sail away.
void ShipMoveUI::OnDisable() {
    // Without a load there is no rest position to go back to.
    if (!std::exchange(isLoad, false)) return;
    StopAllRoutines();
    speed = 0.0f;
    GetTransform().SetLocalPosition(restPosition);
}

void ShipMoveUI::Load() {
    isLoad = true;
    restPosition = GetTransform().LocalPosition();
    direction = Normalized(GetTransform().Up());
    // The sideways axis is at right angles to both, so normal must not lie along the up axis:
    // their cross product would be zero.
    amplitudeDirection = Normalized(glm::cross(normal, direction));
    curTime = 0.0f;
    StartRoutine(ChangeSpeed());
}

Routine ShipMoveUI::ChangeSpeed() {
    while (true) {
        if (speed >= maxSpeed) isAdd = false;
        if (speed <= -maxSpeed) isAdd = true;
        speed += isAdd ? Time::Delta() : -Time::Delta();
        co_await NextFrame();
    }
}
