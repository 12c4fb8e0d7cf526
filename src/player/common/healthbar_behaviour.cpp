#include "player/common/healthbar_behaviour.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "player/common/face_camera.h"
#include "player/common/hit_feedback.h"
#include "tween/cases/image_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kMaskTime = 0.3f;  // all in seconds
constexpr float kPanelFadeTime = 0.5f;
constexpr float kDisableFadeTime = 0.3f;

}  // namespace

void HealthbarBehaviour::Init(Ref<Transform> parent, Ref<IHealth> health, bool isAlwaysShown, Vector3 offset,
                              int ownerLevel, bool isSpecial) {
    parentTransform = parent;
    targetHealth = health;
    showAlways = isAlwaysShown;
    defaultOffset = offset;
    level = ownerLevel;
    isDisabled = false;
    isPanelActive = false;

    healthBarTransform->SetParent(nullptr, false);
    healthBarTransform->SetActive(true);
    healthFillImage->SetColor(isSpecial ? specialHealthbarColor : standartHealthbarColor);
    shieldImage->SetColor(isSpecial ? specialShieldColor : standartShieldColor);
    RedrawHealth();
    KillActive(panelTweenCase);
    healthBarCanvasGroup->SetAlpha(showAlways ? 1.0f : 0.0f);

    isInitialised = true;
    FollowUpdate();
}

void HealthbarBehaviour::FollowUpdate() {
    if (!isInitialised || !parentTransform) return;

    healthBarTransform->SetPosition(parentTransform->Position() + defaultOffset);
    FaceCamera(*healthBarTransform);
}

void HealthbarBehaviour::RedrawHealth() {
    KillActive(maskTweenCase);
    healthFillImage->SetFillAmount(HealthShare());
    maskFillImage->SetFillAmount(HealthShare());

    shieldImage->SetActive(level != kNoLevel);
    if (level == kNoLevel) {
        ShowHealthNumber();
    } else {
        healthText->SetText(std::to_string(level));
    }
}

void HealthbarBehaviour::OnHealthChanged() {
    if (isDisabled || !targetHealth) return;

    const float share = HealthShare();
    healthFillImage->SetFillAmount(share);
    KillActive(maskTweenCase);
    maskTweenCase = DOFillAmount(maskFillImage, share, kMaskTime).SetEasing(Ease::Type::QuintIn);

    if (level == kNoLevel) ShowHealthNumber();
    if (!showAlways) FadePanel(share < 1.0f);
}

void HealthbarBehaviour::DisableBar() {
    if (isDisabled) return;
    isDisabled = true;

    KillActive(panelTweenCase);
    panelTweenCase = DOFade(healthBarCanvasGroup, 0.0f, kDisableFadeTime);
    panelTweenCase.OnComplete({this, &HealthbarBehaviour::ForceDisable});
}

void HealthbarBehaviour::EnableBar() {
    if (!isDisabled) return;
    isDisabled = false;

    KillActive(panelTweenCase);
    healthBarCanvasGroup->SetAlpha(showAlways || isPanelActive ? 1.0f : 0.0f);
    healthBarTransform->SetActive(true);
}

void HealthbarBehaviour::ForceDisable() {
    isDisabled = true;
    healthBarTransform->SetActive(false);
}

void HealthbarBehaviour::Destroy() {
    isDisabled = true;
    ::Destroy(healthBarTransform->GetObject());
}

float HealthbarBehaviour::HealthShare() const {
    return InverseLerp(0.0f, targetHealth->MaxHealth(), targetHealth->CurrentHealth());
}

void HealthbarBehaviour::ShowHealthNumber() {
    healthText->SetText(FormatPoints(targetHealth->CurrentHealth()));
}

void HealthbarBehaviour::FadePanel(bool isShown) {
    if (isPanelActive == isShown) return;
    isPanelActive = isShown;

    KillActive(panelTweenCase);
    panelTweenCase = DOFade(healthBarCanvasGroup, isShown ? 1.0f : 0.0f, kPanelFadeTime);
}

}  // namespace Corvane::Brakkan
