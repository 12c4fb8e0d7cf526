#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/pool.h"
#include "run/pages/dots_background.h"
#include "ui/pages/ui_page.h"

class Button;
class CanvasGroup;
class Image;
class Text;

namespace Corvane {

namespace Brakkan {
class WeaponData;
}

// The page of a won level. It counts the rewards up, and is left by Continue, which pays the level's coins, or by
// Collect, which pays them times the multiplier under the moving hand. Only the first of those takes effect. The coins
// are owed from the moment the level is won, so a page that is left in any other way, by quitting or by a kill, still
// pays them once, at the next start, without a multiplier.
class UIComplete : public UIPage {
public:
    static constexpr std::string_view LEVEL_TEXT = "LEVEL {0}-{1}";
    static constexpr std::string_view PLUS_TEXT = "+{0}";

    DotsBackground dotsBackground;
    Ref<RectTransform> panelRectTransform;
    Ref<CanvasGroup> panelContentCanvasGroup;
    Ref<Text> levelText;
    ObjectTemplate dropCardPrefab;
    Ref<Transform> cardsContainerTransform;
    Ref<Text> experienceGainedText;
    Ref<Text> moneyGainedText;
    Ref<Button> continueButton;
    Ref<CanvasGroup> continueButtonCanvas;
    Ref<Button> collectButton;
    Ref<CanvasGroup> collectButtonCanvas;
    Ref<Object> collectAdMark;       // on the collect button; hidden the one time that it is free
    Ref<CanvasGroup> RewardsSystem;  // the multiplier bar
    Ref<Object> EnergyUi;
    Ref<Text> LevelCoins;
    Ref<Text> LevelResources;
    Ref<Text> LevelEnergy;
    Ref<Image> PanelBg;
    // The game controller hides these two as the page is left.
    Ref<Object> BadgeminiPanel;
    Ref<Object> RewardsminiPanel;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnDestroy() override;

    // The world and the level count from 1. `cards` has one element for each card.
    void SetData(int world, int level, int money, int experience, std::vector<Brakkan::WeaponData*> cards,
                 int resources);
    void UpdateExperienceLabel(int experienceGained);

    void OnContinueButtonClicked();
    // Collects without an advertisement.
    void RewardCollect();
    void DelayAcquire();
    // Credits the coins in place of the level's, unless that has been done, and leaves for the menu.
    void PayAndClose(int coins);

private:
    void ResetLook();
    void CountUp(Ref<Text> label, int amount, float delay);
    void ShowCards();
    void UpdateLevelData();
    void OfferFreeCollect();
    void OfferChoice(float readyDelay);
    void OnCollectButtonClicked();
    void Pay(int coins);

    int currentWorld = 0;
    int currentLevel = 0;
    int collectedMoney = 0;
    int collectedResources = 0;
    int collectedExperience = 0;
    std::vector<Brakkan::WeaponData*> collectedCards;
    std::unique_ptr<Pool> cardsUIPool;
    bool isCollectingFree = false;
    bool isPaid = false;
    bool isClosing = false;
};

}  // namespace Corvane
