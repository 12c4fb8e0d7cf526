#pragma once

#include <array>

#include "economy/currencies/currency.h"
#include "engine/scene/object.h"
#include "tween/tween_handle.h"

class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class Text;

namespace Corvane {

// The sizes of a balance panel, which grows with its number.
class CurrencyUIHelper {
public:
    static constexpr float PANEL_HEIGHT = 115.0f;
    static constexpr std::array<Vector2, 6> PANEL_SIZES{{{200.0f, PANEL_HEIGHT},
                                                         {215.0f, PANEL_HEIGHT},
                                                         {240.0f, PANEL_HEIGHT},
                                                         {268.0f, PANEL_HEIGHT},
                                                         {285.0f, PANEL_HEIGHT},
                                                         {300.0f, PANEL_HEIGHT}}};

    // By the number of characters after the first. Outside the table it is the widest.
    static Vector2 GetPanelSize(int charactersCount);
};

// One balance in the strip of a CurrencyUIController. It fades in and out, and gives up its room as it goes.
class CurrencyUI : public Component {
public:
    Ref<Text> text;
    Ref<Image> icon;

    RectTransform& GetRectTransform() const;
    bool IsVisible() const { return GetObject().IsActiveSelf(); }
    Currency* GetCurrency() const { return currency; }

    // Leaves it transparent, for Show.
    void Init(Currency& shown);
    void Redraw();
    void SetAmount(int amount);

    void Show();
    void ShowImmediately();
    void Hide();

    // Hides it after a while and then calls back, in place of any earlier such request.
    void DisableAfter(float seconds, SimpleCallback onDisable);
    void ResetDisable();
    void KillDisable();
    // Stops fading.
    void Clear();

private:
    void TakeRoom();
    void Collapse();

    Ref<CanvasGroup> canvasGroup;
    Ref<LayoutElement> layoutElement;
    TweenHandle fadeTweenCase;
    TweenHandle disableTweenCase;
    Currency* currency = nullptr;
};

}  // namespace Corvane
