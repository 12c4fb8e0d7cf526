#pragma once

#include <optional>

#include "core/values/simple_callbacks.h"
#include "economy/currencies/currency_amount.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Text;

namespace Corvane {

// Earns something with a rewarded video or, where the settings switch those off, for a price. It sits on an object
// with a Button, and tells its owner whether the thing was earned.
class RewardedVideoButton : public Component {
public:
    Ref<Image> backgroundImage;
    Sprite activeBackgroundSprite;
    Sprite blockedBackgroundSprite;  // while the price cannot be paid

    Ref<Object> adsContentObject;       // optional
    Ref<Object> currencyContentObject;  // optional
    Ref<Image> currencyIconImage;
    Ref<Text> currencyText;

    // Without a price, and without videos, a press does nothing.
    std::optional<CurrencyAmount> currencyPrice;

    Button* GetButton() const;

    void Init(SimpleBoolCallback onCompleted);
    void Redraw();
    // Forgets the owner and the price, and hides the button.
    void Clear();
    // The button does not follow the balance: its owner calls Redraw.
    void OnCurrencyChanged(Currency& /*currency*/, int /*difference*/) {}

private:
    void OnButtonClicked();
    void Complete(bool isEarned);

    SimpleBoolCallback completeCallback;
    bool isInitialised = false;
};

}  // namespace Corvane
