#pragma once

#include <vector>

#include "core/values/simple_callbacks.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "run/experience/experience_database.h"
#include "tween/tween_handle.h"

class Button;
class ImageFlipEffect;
class ProgressonLevelUi;
class Text;

namespace Corvane::Brakkan {
class CharacterData;
}

namespace Corvane {

class ExperienceStarsManager;
class SlicedFilledImage;

// The main menu's experience bar, and the progression track on which every level offers a reward for coins. One unit
// of the track's height is one point of experience. Its object must stay active while the track's panel is not.
class ExperienceUIController : public Component {
public:
    // The bar
    Ref<SlicedFilledImage> expProgressFillImage;
    Ref<SlicedFilledImage> expProgressBackFillImage;  // runs ahead as the stars land
    Ref<Text> expLevelText;
    Ref<Text> expProgressText;
    Ref<ExperienceStarsManager> starsManager;

    // The track
    Ref<RectTransform> content;      // what scrolls
    Ref<RectTransform> BGFillImage;  // the track itself, and the parent of its entries
    Ref<SlicedFilledImage> fullProgressFillImage;
    Sprite checkMark;
    Ref<ImageFlipEffect> PS;

    // An entry's template for each kind of reward. They carry a ProgressonLevelUi.
    ObjectTemplate CharacterUpglevelHolder;
    ObjectTemplate weaponUpglevelHolder;
    ObjectTemplate AbllityUpglevelHolder;
    ObjectTemplate EquipUpglevelHolder;

    // Builds the track and starts following the experience. The main menu calls it once the controllers are set up.
    void Init();

    void UpdateUI(bool instantly, SimpleCallback OnComplete = {});
    void PlayXpGainedAnimation(int starsAmount, SimpleCallback OnComplete = {});
    void OnStarHitted();

    // Points the hint at the first entry that was out of reach when the track was built and is on sale now.
    void ShowTutorialOnFirstAvailableLevel();

    void OnDestroy() override;

private:
    // experience_ui_controller.cpp
    void OnExperienceGained(int experience);
    void RunFillAnimation(float newFillAmount, int requiredExp, int shownExpPoints, int currentExpPoints,
                          SimpleCallback OnComplete);
    void UpdateUILevel();
    void ScrollToExperience();

    // experience_track.cpp
    void BuildTrack();
    void KeepAbilitiesUnlocked();
    ProgressonLevelUi& AddEntry(const ExperienceLevelData& level);
    const ObjectTemplate& HolderFor(ExperienceRewardType type) const;
    void UpgradeLevel(ProgressonLevelUi& entry) const;
    Routine Tutorialbtn(Ref<Button> button);
    void OnEntryClicked(ProgressonLevelUi& entry);
    void Buy(ProgressonLevelUi& entry);
    void OnCharacterUpgButtonClicked(ProgressonLevelUi& entry);
    void UpgradeChracter(ProgressonLevelUi& entry);
    void OnWeaponUpgButtonClicked(ProgressonLevelUi& entry);
    void CheckAmmountforAbility(ProgressonLevelUi& entry);
    void OnEquipUpgButtonClicked(ProgressonLevelUi& entry);

    std::vector<Ref<ProgressonLevelUi>> levelUis;  // the entries that were out of reach when the track was built
    Brakkan::CharacterData* character = nullptr;   // the one that was selected then

    int displayedExpPoints = 0;
    int hittedStarsAmount = 0;
    int fixedStarsAmount = 0;
    float currentFillAmount = 0.0f;
    float targetFillAmount = 0.0f;
    TweenHandle whiteFillbarCase;
    TweenHandle fillTweenCase;
    TweenHandle floatTweenCase;
    TweenHandle trackFillCase;
};

}  // namespace Corvane
