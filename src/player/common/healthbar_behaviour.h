#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/maths.h"
#include "engine/scene/object.h"
#include "player/common/health.h"
#include "tween/tween_handle.h"

class CanvasGroup;
class Image;
class Text;

namespace Corvane::Brakkan {

// The bar that floats over a figure. The player's shows the health as a number; an enemy's shows its level on a shield.
// Init takes it out of its owner's hierarchy, so the owner has to call Destroy when it goes.
class HealthbarBehaviour : public Component {
public:
    static constexpr int kNoLevel = -1;

    Ref<Transform> healthBarTransform;
    Vector3 healthbarOffset = kZero;  // where the owner's template would have the bar
    Ref<CanvasGroup> healthBarCanvasGroup;
    Ref<Image> healthFillImage;
    Ref<Image> maskFillImage;  // trails behind the fill, showing what was just lost
    Ref<Text> healthText;
    Ref<Image> shieldImage;
    Color standartHealthbarColor;
    Color specialHealthbarColor;
    Color standartShieldColor;
    Color specialShieldColor;

    // Unless it is always shown, the bar appears only while some health is missing.
    void Init(Ref<Transform> parent, Ref<IHealth> health, bool isAlwaysShown, Vector3 offset, int ownerLevel = kNoLevel,
              bool isSpecial = false);

    // Over its owner, facing the camera; an enemy's also keeps off the player's bar and the enemies' bars placed before
    // it in the frame.
    void FollowUpdate();
    void RedrawHealth();
    void OnHealthChanged();

    void DisableBar();  // fades it out
    void EnableBar();
    void ForceDisable();
    void Destroy();

    Transform* HealthBarTransform() const { return healthBarTransform; }
    Vector3 HealthbarOffset() const { return healthbarOffset; }

private:
    float HealthShare() const;
    void ShowHealthNumber();
    void FadePanel(bool isShown);
    void StandClear();
    float ClearingStep(const Rect& own, const std::vector<Rect>& kept) const;

    Ref<IHealth> targetHealth;
    Ref<Transform> parentTransform;
    bool showAlways = false;
    Vector3 defaultOffset = kZero;
    bool isInitialised = false;
    bool isPanelActive = false;
    bool isDisabled = false;
    int level = kNoLevel;
    int clearingSide = 0;  // 1 above the bars in its way, -1 below, 0 where it was put
    std::int64_t placedFrame = -1;
    std::optional<Rect> placedRect;  // on the screen, where it was placed in that frame
    std::vector<Rect> inTheWay;
    TweenHandle maskTweenCase;
    TweenHandle panelTweenCase;
};

}  // namespace Corvane::Brakkan
