#include "run/rooms/room_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/camera/camera_controller.h"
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

}  // namespace

RoomFraming::View RoomFraming::ViewFor(Vector3 point, Vector3 target, Quaternion rotation, float widening) const {
    // The highest tangent that stays clear of the band, with the view's own field.
    const float clear = (1.0f - 2.0f * topBand) * widening;
    const float limit = std::tan(glm::radians(fieldOfView) * 0.5f) * clear;
    const auto tangentAt = [&](float shift) {
        return Tangent(point, target + followOffset + kForward * shift, rotation);
    };
    if (tangentAt(0.0f) <= limit) return {followOffset, fieldOfView};

    // Looking further ahead lowers the point on the screen.
    float shift = furthestLookAhead;
    if (tangentAt(shift) <= limit) {
        float near = 0.0f;
        for (int step = 0; step < kSearchSteps; ++step) {
            const float middle = (near + shift) * 0.5f;
            (tangentAt(middle) <= limit ? shift : near) = middle;
        }
        return {followOffset + kForward * shift, fieldOfView};
    }
    const float halfView = std::atan(tangentAt(shift) / clear);
    return {followOffset + kForward * shift, std::clamp(glm::degrees(2.0f * halfView), fieldOfView, widestFieldOfView)};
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
        const Vector3 point = gate->GetTransform().Position() + kUp * gateHeight;
        view = ViewFor(point, target->Position(), Euler(camera->CameraData().simpleRotation),
                       CameraController::ScreenWidening());
    }
    camera->SetFollowOffset(view.followOffset);
    camera->SetFov(view.fieldOfView);
}

}  // namespace Corvane::LevelSystem
