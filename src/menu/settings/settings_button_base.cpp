/*
 * Ties each settings element to its Button, so that a click on it ends in the same OnClick that
 * the gamepad calls.
 */
#include "menu/settings/settings_button_base.h"

#include <algorithm>

namespace Corvane {

void SettingsButtonBase::OnCreate() {
    button = GetComponent<Button>();
    button->onClick.Add(this, &SettingsButtonBase::OnClick);
    Deselect();
    Init();
}

// A group without children counts as inactive.
bool SettingsElementsGroup::IsGroupActive() const {
    const auto isActive = [](const Transform* child) { return child->GetObject().IsActiveSelf(); };
    return std::ranges::any_of(GetTransform().Children(), isActive);
}

}  // namespace Corvane
