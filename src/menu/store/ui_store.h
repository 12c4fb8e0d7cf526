#pragma once

#include <vector>

#include "core/values/simple_callbacks.h"
#include "economy/currencies/currency_type.h"
#include "tween/tween_handle.h"
#include "ui/pages/ui_page.h"

class Button;
class VerticalLayoutGroup;

namespace Corvane {

class CurrencyUIPanelSimple;
class TimerRewardsHolder;

// The store: a list of offers, which are the children of `content` and look after themselves.
class UIStore : public UIPage {
public:
    static constexpr float DEFAULT_STORE_HEIGHT_OFFSET = 300.0f;

    Ref<RectTransform> safeAreaTransform;
    Ref<CurrencyUIPanelSimple> coinsUI;
    Ref<VerticalLayoutGroup> layout;
    Ref<RectTransform> content;
    Ref<Button> closeButton;
    Ref<TimerRewardsHolder> freeCoinsButton;  // optional

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // These go back to the main menu.
    void Hide();
    void OnCloseButtonClicked();

    bool IsFreeCoinsAvailable() const;
    // Flies `amount` icons to the coin balance, and calls back when the first lands.
    void SpawnCurrencyCloud(RectTransform& spawnRectTransform, CurrencyType currencyType, int amount,
                            SimpleCallback completeCallback = {});

    void OnCreate() override;

private:
    std::vector<Ref<RectTransform>> offersTransforms;
    std::vector<TweenHandle> appearTweenCases;
};

}  // namespace Corvane
