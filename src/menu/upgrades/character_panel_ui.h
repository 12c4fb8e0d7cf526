#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/controls/button.h"
#include "menu/upgrades/ui_upgrade_abstract_panel.h"

namespace Corvane {
class UIGamepadButton;
}

namespace Corvane::Brakkan {

class CharacterData;
class UICharactersPanel;

// A character's card. Locked, it shows a silhouette and the level that unlocks it; otherwise the character's power, a
// pip for each upgrade and the price of the next. Its object is named after the character's id.
class CharacterPanelUI : public UIUpgradeAbstractPanel {
public:
    static constexpr std::string_view LOCKED_NAME = "???";
    static constexpr std::string_view UPGRADE_TEXT = "UPGRADE";
    static constexpr std::string_view EVOLVE_TEXT = "EVOLVE";

    Ref<Image> previewImage;
    Ref<Text> titleText;
    Ref<Button> mainButton;

    Ref<Object> upgradesStateObject;  // holds the pips, the buy button and what replaces it
    Color upgradeStateActiveColor = kWhite;
    std::vector<Ref<Image>> upgradesStatesImages;  // pip i stands for level i + 1

    Ref<Button> upgradesBuyButton;
    Ref<Image> upgradesBuyButtonImage;
    Ref<Image> upgradesBuyCurrencyImage;
    Ref<Text> upgradesBuyButtonText;
    Sprite upgradesBuyButtonActiveSprite;
    Sprite upgradesBuyButtonDisableSprite;
    Ref<Text> upgradesText;
    Ref<Object> upgradesMaxObject;

    Ref<Object> lockedStateObject;
    Ref<Text> lockedStateText;
    Color lockedPreviewColor = kWhite;

    void Init(CharacterData* shownCharacter, UICharactersPanel* panel);

    CharacterData* Character() const { return character; }
    UIGamepadButton* GetGamepadButton() const { return gamepadButton; }
    RectTransform& UpgradeButtonTransform() const { return RectOf(*upgradesBuyButton); }

    bool IsUnlocked() const override;
    bool IsSelected() const { return selectedCharacterPanelUI.Get() == this; }
    // Unlocked, but not revealed yet.
    bool IsNewCharacterOpened() const { return storedIsLocked && IsUnlocked(); }
    bool IsNextUpgradeCanBePurchased() const;

    void Select() override;
    void UnselectCharacter() const;
    void OnSelectButtonClicked();
    void OnUpgradeButtonClicked();
    void OnPanelOpened() override;

    void RedrawUpgradeButton() override;
    void RedrawUpgradeElements();
    void RedrawPower() const;
    void SetRequiredLevel(int level) const;

    // The reveal.
    void PlayOpenAnimation();
    // Lights the pip of the level just bought.
    void PlayUpgradeAnimation();
    // Pops the picture of a new look in.
    void PlayUpgradeAnimation(int stageIndex) const;

private:
    void PreparePips() const;
    void ShowUnlocked();
    void ShowLocked() const;
    void ShowBuyButtonOrMax() const;
    void BuyUpgrade();
    void ShowUpgradeOnPedestal() const;
    void EndUpgradeAnimation();

    static inline Ref<CharacterPanelUI> selectedCharacterPanelUI;

    CharacterData* character = nullptr;
    bool storedIsLocked = false;  // as the player last saw it
    Ref<UICharactersPanel> charactersPanel;
    Ref<UIGamepadButton> gamepadButton;
};

}  // namespace Corvane::Brakkan
