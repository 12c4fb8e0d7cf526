#include "content/menu/menu_camera.h"

#include <algorithm>

#include "content/kit/kit.h"
#include "engine/motion/motion_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/screen.h"

namespace {

constexpr float kGlideTime = 0.45f;  // seconds
constexpr float kReferenceAspect = 9.0f / 16.0f;

float WidenedForScreen(float fieldOfView) {
    const float widening = std::max(kReferenceAspect / Screen::Aspect(), 1.0f);
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(fieldOfView) * 0.5f) * widening));
}

// Degrees to look up by on a screen taller than 9 by 16, so that what lies in the middle of a 9:16 screen stands as far
// above the bottom edge, where the pages keep their sheets: the room that the taller screen adds goes to the sky.
float TurnUpForTallScreen(float fieldOfView) {
    const float middle = 1.0f / kit::TallScreenFactor() - 1.0f;  // where the old middle now stands, from -1 to 1
    return -glm::degrees(std::atan(middle * std::tan(glm::radians(fieldOfView) * 0.5f)));
}

}  // namespace

void MenuCamera::OnLateFrame() {
    const auto isDisplayed = [](const Corvane::UIPage* page) { return page && page->IsPageDisplayed(); };
    const float direction = std::ranges::any_of(closeUpPages, isDisplayed) ? 1.0f : -1.0f;
    closeness = Clamp01(closeness + direction * Time::UnscaledDelta() / kGlideTime);
    Place();
}

void MenuCamera::Place() const {
    const float share = EvaluateEase(MotionEase::InOutCubic, closeness);
    const float fieldOfView = WidenedForScreen(glm::mix(home.fieldOfView, closeUp.fieldOfView, share));
    // Turning down by this raises what is in the middle of the view by the band's share of the screen.
    const float band = safeArea ? safeArea->AnchorMin().y : 0.0f;
    const float lift = glm::degrees(std::atan(2.0f * band * std::tan(glm::radians(fieldOfView) * 0.5f)));
    // The character stands on the page's sheet at every height of screen.
    const float pitch = glm::mix(home.pitch, closeUp.pitch - TurnUpForTallScreen(fieldOfView), share);
    GetTransform().SetPositionAndRotation(glm::mix(home.position, closeUp.position, share),
                                          Euler(pitch + lift, 0.0f, 0.0f));
    GetComponent<Camera>()->fieldOfView = fieldOfView;
}
