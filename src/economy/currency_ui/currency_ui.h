#pragma once

#include "economy/currencies/currency.h"
#include "engine/scene/object.h"
#include "tween/tween_handle.h"
#include "ui/ui_helper.h"

class CanvasGroup;
class Image;
class LayoutElement;
class Text;

namespace Corvane {

// The sizes of a balance panel, by the number of characters after the first.
using CurrencyUIHelper = Brakkan::UIHelper;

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
