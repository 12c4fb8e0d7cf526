#pragma once

#include "engine/motion/motion_settings.h"
#include "engine/scene/object.h"

// Scales its object in and out: the popup of the ability panel.
class PopupAnimator : public Component {
public:
    static inline Ref<PopupAnimator> instance;  // the first one started

    float duration = 0.3f;  // seconds
    MotionEase easeType = MotionEase::OutBack;
    MotionEase easeHide = MotionEase::InBack;
    Vector3 hiddenScale = kZero;
    Vector3 shownScale = kOne;

    void ShowPopup();
    void HidePopup();
    // At once, and without a sound.
    void Hide();

    void OnStart() override;

private:
    void Scale(Vector3 from, Vector3 to, MotionEase ease);
};
