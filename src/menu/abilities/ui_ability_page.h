#pragma once

#include "ui/pages/ui_page.h"

class AbilityManager;
class Button;

namespace Corvane {

// The page that tells what each ability does. It opens only once abilities are unlocked.
class UIAbilityPage : public UIPage {
public:
    static inline Ref<UIAbilityPage> instance;  // the first one started

    Ref<Button> Abilitybtn;  // opens it
    Ref<Object> Character;   // hidden when it closes

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void AbilityButtonClicked();
    void CloseBtn();

    void OnStart() override;
};

// The buttons of a list of upgrades. It has no behaviour.
class AbilityUpgradeUI : public Component {
public:
    Ref<Button> zoneUpgradeButton;
    Ref<Button> shieldUpgradeButton;
    Ref<Button> attackUpgradeButton;
    Ref<AbilityManager> abilityManager;
};

}  // namespace Corvane
