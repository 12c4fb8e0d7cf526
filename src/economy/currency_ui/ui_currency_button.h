#pragma once

#include "economy/currencies/currency.h"
#include "engine/scene/object.h"

class Button;
class CanvasGroup;
class Image;
class Text;

namespace Corvane {

// A button that shows a price and takes it when pressed. It is greyed out while the player cannot pay.
class UICurrencyButton : public Component {
public:
    enum class DisableMode { Sprite, Color };

    CurrencyType currencyType = CurrencyType::Coins;
    DisableMode disableMode = DisableMode::Sprite;
    Sprite activeButtonSprite;
    Sprite disabledButtonSprite;
    Color activeButtonColor = kWhite;
    Color disabledButtonColor = kWhite;

    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Ref<Image> currencyImage;
    Ref<CanvasGroup> textAndIconCanvasGroup;

    // Raised after the price has been paid.
    Event<> Purchased;

    // May be called again with another price.
    void Init(int price, CurrencyType type);
    void Init(int price) { Init(price, currencyType); }

    void UpdateVisuals();

    bool IsColorMode() const { return disableMode == DisableMode::Color; }
    bool IsSpriteMode() const { return disableMode == DisableMode::Sprite; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnCurrencyChanged(Currency& changed, int difference);
    void OnButtonClicked();

    int currentPrice = 0;
    Currency* currency = nullptr;
    bool isSubscribed = false;
};

}  // namespace Corvane
