#include "run/rooms/room_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/camera/camera_controller.h"
#include "run/levels/room_data.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"

namespace Corvane::LevelSystem {
namespace {

constexpr int kSearchSteps = 16;

// The height of `point` on the screen of a camera at `eye`, as the tangent of its angle above the middle. Large when
// it is behind the camera.
float Tangent(Vector3 point, Vector3 eye, Quaternion rotation) {
    const Vector3 toPoint = point - eye;
    const float ahead = glm::dot(toPoint, rotation * kForward);
    return ahead > 0.0f ? glm::dot(toPoint, rotation * kUp) / ahead : std::numeric_limits<float>::max();
}

// The least shift in [0, most] at which `isLowEnough` holds, which it does for every larger one; `most` when it
// never does.
template <class Test>
float LeastShift(float most, Test isLowEnough) {
    if (isLowEnough(0.0f)) return 0.0f;
    if (!isLowEnough(most)) return most;
    float near = 0.0f;
    float far = most;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (near + far) * 0.5f;
        (isLowEnough(middle) ? far : near) = middle;
    }
    return far;
}

}  // namespace

RoomFraming::View RoomFraming::ViewFor(std::optional<Vector3> gate, std::optional<Vector3> roomStart, Vector3 target,
                                       Quaternion rotation, float widening) const {
    const auto tangentAt = [&](Vector3 point, float shift) {
        return Tangent(point, target + followOffset + kForward * shift, rotation);
    };
    // Looking further ahead lowers everything on the screen.
    const float clear = (1.0f - 2.0f * topBand) * widening;
    const float highest = std::tan(glm::radians(fieldOfView) * 0.5f) * clear;
    float shift = 0.0f;
    float view = fieldOfView;
    if (gate) {
        shift = LeastShift(furthestLookAhead, [&](float s) { return tangentAt(*gate, s) <= highest; });
        const float halfView = std::atan(tangentAt(*gate, shift) / clear);
        view = std::clamp(glm::degrees(2.0f * halfView), fieldOfView, widestFieldOfView);
    }
    if (roomStart) {
        const float lowest = -std::tan(glm::radians(view) * 0.5f) * widening;
        shift =
            std::max(shift, LeastShift(furthestLookAhead, [&](float s) { return tangentAt(*roomStart, s) <= lowest; }));
    }
    return {followOffset + kForward * shift, view};
}

void RoomFraming::OnFrame() {
    VirtualCamera* camera = CameraController::GetCamera(CameraType::Gameplay);
    if (!camera) return;

    const ExitPointBehaviour* gate = nullptr;
    for (const ExitPointBehaviour* exit : ActiveRoom::ExitPoints()) {
        if (exit && (!gate || exit->GetTransform().Position().z > gate->GetTransform().Position().z)) gate = exit;
    }
    View view{followOffset, fieldOfView};
    if (const Transform* target = camera->Target(); gate && target) {
        const Vector3 gateTop = gate->GetTransform().Position() + kUp * gateHeight;
        std::optional<Vector3> roomStart;
        if (const RoomData* room = ActiveRoom::GetRoomData()) roomStart = room->spawnPoint - kForward * behindSpawn;
        view = ViewFor(gateTop, roomStart, target->Position(), Euler(camera->CameraData().simpleRotation),
                       CameraController::ScreenWidening());
    }
    camera->SetFollowOffset(view.followOffset);
    camera->SetFov(view.fieldOfView);
}

}  // namespace Corvane::LevelSystem
