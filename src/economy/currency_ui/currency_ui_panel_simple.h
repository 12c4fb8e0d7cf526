#pragma once

#include "economy/currencies/currency.h"
#include "engine/scene/object.h"

class Button;
class Image;
class RectTransform;
class Text;

namespace Corvane {

// A label that shows one currency's balance beside its icon, and follows it.
class CurrencyUIPanelSimple : public Component {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    bool updateOnChange = true;
    bool useFormattedAmount = true;  // 12.3K for 12345
    Ref<Text> text;
    Ref<Image> icon;
    Ref<Button> addButton;  // optional; the owner decides what it does

    std::string GetText() const;
    void SetText(std::string_view value);
    Sprite Icon() const;
    void SetIcon(Sprite sprite);
    Image* GetImage() const { return icon; }
    Button* AddButton() const { return addButton; }
    Currency* GetCurrency() const { return currency; }  // null before Init
    RectTransform& GetRectTransform() const;

    // Runs by itself on creation, and only once.
    void Init();
    // Switches to another currency.
    void Init(CurrencyType type);

    void Redraw();
    // Shows any amount, until the next redraw.
    void SetAmount(int amount, bool format = true);

    // Start and stop following the balance.
    void Activate();
    void Disable();

    void OnCreate() override { Init(); }

private:
    void OnCurrencyAmountChanged(Currency& changed, int difference);

    Currency* currency = nullptr;
    bool isInitialized = false;
};

}  // namespace Corvane
