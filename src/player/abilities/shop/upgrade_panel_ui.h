#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Text;
struct AbilityData;

// The popup that sells an ability's next level. The menu has one, which serves every ability.
class UpgradePanelUI : public Component {
public:
    static inline Ref<UpgradePanelUI> Instance;  // the last one created

    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Image> iconImage;
    // Both bars show the bought share of the levels.
    Ref<Image> damageBar;
    Ref<Image> rangeBar;
    Ref<Text> TotalTextDamage;
    Ref<Text> TotalTextRange;
    Ref<Button> upgradeButton;
    Ref<Text> upgradeText;
    Ref<Image> BtnCoin;
    Sprite CoinImg;
    Callback<> showPopup;  // the menu's popup animator

    void Setup(const AbilityData& ability, int index);
    void UpdateStatBars() const;
    void HandleUpgrade();

    void OnCreate() override { Instance = this; }

private:
    const AbilityData* currentAbility = nullptr;
    int currentIndex = 0;
};
