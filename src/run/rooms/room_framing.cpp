#include "run/rooms/room_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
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

RoomFraming::View RoomFraming::ViewFor(const Room& room, Vector3 target, Quaternion rotation, float widening,
                                       float aspect) const {
    const Vector3 axis = rotation * kForward;
    // The camera's place, looking `shift` units further ahead and pulled `pull` units back along its axis.
    const auto eyeAt = [&](float shift, float pull) { return target + followOffset + kForward * shift - axis * pull; };
    const auto tangentAt = [&](Vector3 point, float shift, float pull) {
        return Tangent(point, eyeAt(shift, pull), rotation);
    };
    const auto halfTangent = [](float degrees) { return std::tan(glm::radians(degrees) * 0.5f); };
    // How far ahead of the camera the nearest part of the walls that must be seen stands: their tops, a little behind
    // the player. Further on, the screen is wider.
    const auto wallDepth = [&](float shift, float pull) {
        const Vector3 nearest(target.x, wallHeight, target.z - wallsBehind);
        return glm::dot(nearest - eyeAt(shift, pull), axis);
    };
    // How far the view must be pulled back to fit the room's width between the screen's sides; the screen's own shape
    // widens the view by `widening` and makes it `aspect` times as wide as it is high.
    const float halfWidth = room.width > 0.0f ? room.width * 0.5f + wallMargin : 0.0f;
    const auto pullFor = [&](float shift, float view) {
        const float across = halfTangent(view) * widening * aspect;
        return std::max(halfWidth / across - wallDepth(shift, 0.0f), 0.0f);
    };

    // Looking further ahead lowers everything on the screen, and so does pulling back.
    const float clear = (1.0f - 2.0f * topBand) * widening;
    const float highest = halfTangent(fieldOfView) * clear;
    float shift = 0.0f;
    float view = fieldOfView;
    float pull = pullFor(shift, view);
    if (room.gate) {
        shift = LeastShift(furthestLookAhead, [&](float s) { return tangentAt(*room.gate, s, pull) <= highest; });
        const float halfView = std::atan(tangentAt(*room.gate, shift, pull) / clear);
        view = std::clamp(glm::degrees(2.0f * halfView), fieldOfView, widestFieldOfView);
    }
    if (room.start) {
        const float lowest = -halfTangent(view) * widening;
        shift = std::max(
            shift, LeastShift(furthestLookAhead, [&](float s) { return tangentAt(*room.start, s, pull) <= lowest; }));
    }
    // Looking further ahead brings the walls nearer. Pulling back further only lowers the gate.
    pull = std::max(pull, pullFor(shift, view));

    // Sideways, the view follows the player while both walls stay on the screen, and stands in the middle of a room
    // that it only just fits.
    float across = target.x;
    if (halfWidth > 0.0f) {
        const float seen = halfTangent(view) * widening * aspect * wallDepth(shift, pull);
        const float slack = std::max(seen - halfWidth, 0.0f);
        across = std::clamp(target.x, -slack, slack);
    }
    return {followOffset + kForward * shift - axis * pull + kRight * (across - target.x), view};
}

void RoomFraming::OnFrame() {
    VirtualCamera* camera = CameraController::GetCamera(CameraType::Gameplay);
    if (!camera) return;

    const ExitPointBehaviour* gate = nullptr;
    for (const ExitPointBehaviour* exit : ActiveRoom::ExitPoints()) {
        if (exit && (!gate || exit->GetTransform().Position().z > gate->GetTransform().Position().z)) gate = exit;
    }
    View view{followOffset, fieldOfView};
    const Transform* target = camera->Target();
    const Camera* screen = CameraController::MainCamera();
    if (target && screen && gate) {
        Room room;
        room.gate = gate->GetTransform().Position() + kUp * gateHeight;
        if (const RoomData* data = ActiveRoom::GetRoomData()) {
            room.start = data->spawnPoint - kForward * behindSpawn;
            room.width = data->width;
        }
        view = ViewFor(room, target->Position(), Euler(camera->CameraData().simpleRotation),
                       CameraController::ScreenWidening(), screen->Aspect());
    }
    camera->SetFollowOffset(view.followOffset);
    camera->SetFov(view.fieldOfView);
}

}  // namespace Corvane::LevelSystem
