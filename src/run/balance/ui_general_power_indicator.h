#pragma once

#include "engine/scene/component.h"
#include "tween/tween_handle.h"

class CanvasGroup;
class Image;
class Text;

namespace Corvane::Brakkan {

// Shows the player's power in the menu. Its object also carries a CanvasGroup. The calls go to the indicator that was
// created last, and do nothing without one.
class UIGeneralPowerIndicator : public Component {
public:
    Ref<Text> text;
    Ref<Image> arrowImage;

    // With `highlight` the arrow shows and the text swells, and the number changes half a second in.
    static void UpdateText(bool highlight = false);
    static void UpdateTextpower(bool highlight);

    static void Show();
    static void ShowImmediately();
    static void Hide();
    static void Clear();

    void OnCreate() override;

private:
    static inline Ref<UIGeneralPowerIndicator> instance;

    Ref<CanvasGroup> canvasGroup;
    TweenHandle fadeTweenCase;
};

}  // namespace Corvane::Brakkan
