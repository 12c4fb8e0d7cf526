/*
 * Keeps a shared list of enabled buttons and tests a screen point against their colliders with a
 * ray from the main camera. OnEnable and OnDisable keep that list up to date. A pointer press is
 * remembered in pressedButton until OnPointerUp passes the release on, while the overload that
 * takes a point clicks at once and leaves nothing to release.
 */
#include "ui/buttons/world_space_button.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "ui/ui_extensions.h"

namespace Corvane {

namespace {

constexpr float kReach = 100.0f;  // world units

}  // namespace

void WorldSpaceButton::Init() {
    button = GetComponent<Button>();
    boxCollider = GetComponent<BoxCollider>();
    isInitialized = true;
}

void WorldSpaceButton::FitCollider() {
    // Links the collider first, since a builder can call this before OnCreate has run.
    Init();
    const Rect& rect = RectOf(*this).GetRect();
    boxCollider->SetSize({rect.Size(), 1.0f});
    boxCollider->SetCenter({rect.Center(), 0.0f});
    boxCollider->SetTrigger(true);
}

void WorldSpaceButton::OnEnable() {
    WorldSpaceRaycaster::AddWorldSpaceButton(this);
}

void WorldSpaceButton::OnDisable() {
    WorldSpaceRaycaster::RemoveWorldSpaceButton(this);
}

bool WorldSpaceButton::Raycast(const Ray& ray) const {
    return boxCollider->Raycast(ray, kReach).has_value();
}

void WorldSpaceButton::Press(const PointerEvent& event) {
    button->OnPointerDown(event);
}

void WorldSpaceButton::Release(const PointerEvent& event) {
    // The click follows wherever the finger was lifted, since the ray is not cast again.
    button->OnPointerUp(event);
    button->OnPointerClick(event);
}

void WorldSpaceButton::Press() {
    ClickButton(button);
}

void WorldSpaceButton::AddOnClickListener(Callback<> action) {
    if (!isInitialized) Init();
    button->onClick.Add(std::move(action));
}

void WorldSpaceButton::RemoveOnClickListener(const Callback<>& action) {
    // No Init here: while button is unlinked, no listener can have been added through this class.
    if (button) button->onClick.Remove(action);
}

void WorldSpaceRaycaster::AddWorldSpaceButton(WorldSpaceButton* button) {
    buttons.emplace_back(button);
}

void WorldSpaceRaycaster::RemoveWorldSpaceButton(WorldSpaceButton* button) {
    std::erase_if(buttons, [button](const Ref<WorldSpaceButton>& listed) { return listed.Get() == button; });
}

bool WorldSpaceRaycaster::Raycast(Vector2 screenPoint) {
    pressedButton = nullptr;
    WorldSpaceButton* found = FindNearest(screenPoint);
    if (found) found->Press();
    return found != nullptr;
}

bool WorldSpaceRaycaster::Raycast(const PointerEvent& event) {
    pressedButton = FindNearest(event.position);
    if (!pressedButton) return false;
    pressedButton->Press(event);
    return true;
}

void WorldSpaceRaycaster::OnPointerUp(const PointerEvent& event) {
    // Cleared before the call, so a second release finds nothing, and a press that a listener
    // starts is kept.
    if (WorldSpaceButton* released = std::exchange(pressedButton, nullptr)) released->Release(event);
}

WorldSpaceButton* WorldSpaceRaycaster::FindNearest(Vector2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (buttons.empty() || !camera) return nullptr;

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    WorldSpaceButton* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (WorldSpaceButton* button : buttons) {
        if (!button || !button->Raycast(ray)) continue;
        // Measured to the button's own position, not to where the ray hit it.
        const float distance = Distance(button->GetTransform().Position(), camera->GetTransform().Position());
        // On a tie the earlier one in the list stays: of distances 12, 7 and 7 the second wins.
        if (nearest && distance >= nearestDistance) continue;
        nearest = button;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace Corvane
