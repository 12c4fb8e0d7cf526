#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/controls/control.h"

class CanvasGroup;
class Image;
class Text;

namespace Corvane {
class SlicedFilledImage;
}

namespace Corvane::Brakkan {

class WeaponData;

// The cell of one weapon whose cards were won. It fills a bar towards the cards that unlock the weapon, and offers to
// equip it once there are enough.
class DroppedCardPanel : public Component {
public:
    static constexpr std::string_view CARDS_TEXT = "{0}/{1}";

    Ref<Text> titleText;
    Ref<Image> weaponPreviewImage;
    Ref<Image> weaponBackgroundImage;
    Ref<Text> rarityText;
    Ref<Object> progressPanelObject;  // holds the three below, of which one shows
    Ref<Object> progressFillbarObject;
    Ref<Object> progressEquipButtonObject;
    Ref<Object> progressEquipedObject;
    Ref<SlicedFilledImage> progressFillbarImage;
    Ref<Text> progressFillbarText;
    Ref<Text> progressEquipButtonText;

    CanvasGroup* GetCanvasGroup() const { return canvasGroup; }

    void Init(WeaponData* shownWeapon);
    void OnDisplayed();
    void OnEquipButtonClicked();
    void OnInputChanged(InputType inputType);

    void OnDisable() override;

private:
    void ShowEquipButton();

    Ref<CanvasGroup> canvasGroup;
    WeaponData* weapon = nullptr;
    int currentCardsAmount = 0;
};

}  // namespace Corvane::Brakkan
