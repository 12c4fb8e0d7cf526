/*
 * Slides the settings panel in and out while the dimmer behind it fades. The UIController calls
 * for the animations and hears back through the report function when the fade ends. The close
 * button, the dimmer and the gamepad all close the page through OnCloseButtonClicked.
 */
#include "menu/settings/ui_settings.h"

#include "engine/canvas/events/event_trigger.h"
#include "menu/settings/settings_button_base.h"
#include "platform/audio/audio_controller.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {
namespace {

constexpr Vector2 kHiddenPosition{0.0f, -2000.0f};
constexpr float kAnimationTime = 0.3f;  // seconds

// A group has no say through its own active flag: it takes room only while one of its children is
// active.
bool TakesRoom(const Transform& element) {
    const auto* group = element.GetComponent<SettingsElementsGroup>();
    return group ? group->IsGroupActive() : element.GetObject().IsActiveSelf();
}

}  // namespace

void UISettings::Init() {
    // Remembered before the first animation sets the alpha to 0, as it is what the dimmer fades
    // back to.
    defaultAlpha = backgroundImage->Alpha();
    closeButton->onClick.Add(this, &UISettings::OnCloseButtonClicked);
    auto& dimmer = backgroundImage->GetObject().GetOrAddComponent<EventTrigger>();
    dimmer.On(EventTriggerType::PointerDown).Add(this, [this](const PointerEvent&) { OnCloseButtonClicked(); });
}

void UISettings::PlayShowAnimation() {
    // Measured at each opening, since elements may have been switched on or off since the last.
    RecalculatePanelSize();
    panelRectTransform->SetAnchoredPosition(kHiddenPosition);
    backgroundImage->SetAlpha(0.0f);
    Animate(Vector2(0.0f), Ease::Type::SineOut, defaultAlpha, &UIController::OnPageOpened);
}

void UISettings::PlayHideAnimation() {
    Animate(kHiddenPosition, Ease::Type::SineIn, 0.0f, &UIController::OnPageClosed);
}

// Any earlier slide and fade are killed first, or two tweens would pull at the same panel. Both
// new ones take the same time, so the report at the end of the fade serves for the slide too.
void UISettings::Animate(Vector2 position, Ease::Type ease, float alpha, void (*report)(UIPage*)) {
    KillActive(slideCase);
    KillActive(fadeCase);
    slideCase = DOAnchoredPosition(panelRectTransform, position, kAnimationTime).SetEasing(ease);
    fadeCase = DOFade(backgroundImage, alpha, kAnimationTime).OnComplete({this, [this, report] { report(this); }});
}

void UISettings::RecalculatePanelSize() const {
    // The content is stretched, so its size delta is the negative of the margins. A delta of -200
    // and two elements of 150 make a panel 500 high.
    float height = std::abs(contentRectTransform->SizeDelta().y);
    for (const Transform* element : contentRectTransform->Children()) {
        if (TakesRoom(*element)) height += RectOf(*element).SizeDelta().y;
    }
    panelRectTransform->SetSizeDelta({panelRectTransform->SizeDelta().x, height});
}

void UISettings::OnCloseButtonClicked() {
    // A gamepad can still ask while the page closes.
    if (!graphicRaycaster->IsEnabled()) return;
    AudioController::PlaySound(AudioController::GetAudioClips().BackButton);
    UIController::HidePage<UISettings>();
}

void SettingsPanelButton::OnCreate() {
    GetButton().onClick.Add([] {
        UIController::ShowPage<UISettings>();
        AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    });
}

}  // namespace Corvane
