#include "player/common/healthbar_behaviour.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "player/character_behaviour.h"
#include "player/common/face_camera.h"
#include "player/common/hit_feedback.h"
#include "player/common/screen_rects.h"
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
    StandClearOfPlayersBar();
}

// Side by side on one line, the player's bar and an enemy's would read as one long bar, so an enemy's steps up or
// down out of its way, by as little as keeps them apart. It keeps its side while it is in the way, so that it does
// not jump from one side to the other as the figures pass.
void HealthbarBehaviour::StandClearOfPlayersBar() {
    const CharacterBehaviour* character = CharacterBehaviour::GetBehaviour();
    const HealthbarBehaviour* playersBar = character ? character->GetHealthbarBehaviour() : nullptr;
    const Camera* camera = Camera::Main();
    if (!playersBar || playersBar == this || !camera) return;

    const std::optional<Rect> player = ScreenRectOf(*camera, *playersBar);
    const std::optional<Rect> own = ScreenRectOf(*camera, *this);
    const Rect kept = player ? Grown(*player, ReadingGap()) : Rect{};
    if (!player || !own || !own->Overlaps(kept)) {
        clearingSide = 0;
        return;
    }

    if (clearingSide == 0) clearingSide = own->Center().y >= player->Center().y ? 1 : -1;
    const float pixels = clearingSide > 0 ? kept.Max().y - own->y : kept.y - own->Max().y;
    const Vector3 position = healthBarTransform->Position();
    const Vector3 up = camera->GetTransform().Up();
    const float pixelsPerUnit = camera->WorldToScreenPoint(position + up).y - camera->WorldToScreenPoint(position).y;
    if (std::abs(pixelsPerUnit) < 1.0f) return;
    healthBarTransform->SetPosition(position + up * (pixels / pixelsPerUnit));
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
