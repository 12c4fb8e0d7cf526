/*
 * Locks controls through the groups above them: permission is looked up by climbing the parents,
 * and a change of the flag refreshes the controls below.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/controls/selectable.h"

void CanvasGroup::SetInteractable(bool value) {
    // The new value is stored before the controls refresh, so they see it.
    if (std::exchange(interactable, value) == value) return;
    for (Selectable* control : GetObject().GetComponentsInChildren<Selectable>()) control->RefreshState();
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void CanvasGroup::OnCreate() {
    RectOf(*this).attached.group = this;
}
