#include "player/common/healthbar_behaviour.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "enemies/base_enemy_behavior.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "player/character_behaviour.h"
#include "player/common/face_camera.h"
#include "player/common/hit_feedback.h"
#include "player/common/screen_rects.h"
#include "run/rooms/active_room.h"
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
    StandClear();
}

// Side by side on one line, two bars read as one long bar, so an enemy's steps up or down out of the way of the
// player's and of the enemies' bars already placed in this frame, by as little as keeps it clear of them all. It keeps
// its side while it is in the way, so that it does not jump from one side to the other as the figures pass.
void HealthbarBehaviour::StandClear() {
    placedFrame = Time::Frame();
    placedRect.reset();
    const CharacterBehaviour* character = CharacterBehaviour::GetBehaviour();
    const HealthbarBehaviour* playersBar = character ? character->GetHealthbarBehaviour() : nullptr;
    const Camera* camera = Camera::Main();
    if (!playersBar || playersBar == this || !camera) return;
    const std::optional<Rect> own = ScreenRectOf(*camera, *this);
    if (!own) return;

    // A step up or down changes nothing across, so only what stands in the same column can be in the way.
    std::vector<Rect>& kept = inTheWay;
    kept.clear();
    const auto keep = [&](const std::optional<Rect>& drawn) {
        if (!drawn) return;
        const Rect grown = Grown(*drawn, ReadingGap());
        if (grown.x < own->Max().x && own->x < grown.Max().x) kept.push_back(grown);
    };
    keep(ScreenRectOf(*camera, *playersBar));
    for (const Ref<BaseEnemyBehavior>& enemy : LevelSystem::ActiveRoom::Enemies()) {
        const HealthbarBehaviour* bar = enemy ? enemy->GetHealthbarBehaviour() : nullptr;
        if (bar && bar != this && bar->placedFrame == placedFrame) keep(bar->placedRect);
    }

    const float pixels = ClearingStep(*own, kept);
    placedRect = own;
    clearingSide = pixels > 0.0f ? 1 : pixels < 0.0f ? -1 : 0;
    if (pixels == 0.0f) return;
    const Vector3 position = healthBarTransform->Position();
    const Vector3 up = camera->GetTransform().Up();
    const float pixelsPerUnit = camera->WorldToScreenPoint(position + up).y - camera->WorldToScreenPoint(position).y;
    if (std::abs(pixelsPerUnit) < 1.0f) return;
    healthBarTransform->SetPosition(position + up * (pixels / pixelsPerUnit));
    placedRect = Moved(*own, {0.0f, pixels});
}

// The shortest step up or down, in pixels, that takes `own` clear of every rectangle of `kept`: on the side it kept
// while there is one, else on either.
float HealthbarBehaviour::ClearingStep(const Rect& own, const std::vector<Rect>& kept) const {
    const auto isClear = [&](float step) {
        const Rect moved = Moved(own, {0.0f, step});
        return std::ranges::none_of(kept, [&moved](const Rect& other) { return moved.Overlaps(other); });
    };
    if (isClear(0.0f)) return 0.0f;
    std::optional<float> best;
    std::optional<float> bestOnSide;
    for (const Rect& other : kept) {
        for (const float step : {other.Max().y - own.y, other.y - own.Max().y}) {
            if (!isClear(step)) continue;
            if (!best || std::abs(step) < std::abs(*best)) best = step;
            const bool onSide = clearingSide != 0 && (step > 0.0f) == (clearingSide > 0);
            if (onSide && (!bestOnSide || std::abs(step) < std::abs(*bestOnSide))) bestOnSide = step;
        }
    }
    return bestOnSide.value_or(best.value_or(0.0f));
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
