#pragma once

#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "tween/tween_handle.h"
#include "ui/pages/ui_page.h"

class City;
class PanelManager;

namespace Corvane::Brakkan {
class CharacterData;
class LevelProgressionPanel;
class MenuPanelButton;
}  // namespace Corvane::Brakkan

namespace Corvane::LevelSystem {
class GameSettings;
class LevelsDatabase;
}  // namespace Corvane::LevelSystem

namespace Corvane {

class ExperienceUIController;
class FloatingTextController;
class UIGamepadButton;

// The page that is shown between runs: the next level, the buttons that lead to the other pages, the sliding panels
// and Play. It also puts the current world's city into the scene.
class UIMainMenu : public UIPage {
public:
    static inline Ref<UIMainMenu> Instance;  // the first one created

    Ref<RectTransform> safeAreaRectTransform;
    Ref<FloatingTextController> floatingTextController;
    Ref<ExperienceUIController> experienceUIController;
    Ref<Brakkan::LevelProgressionPanel> levelProgressionPanel;
    Ref<Text> areaText;
    Ref<Text> recomendedPowerText;
    Ref<Button> settingsButton;
    Ref<Button> tapToPlayButton;
    Ref<RectTransform> bottomPanelRectTransform;  // its children are the tab buttons
    Ref<Object> bottomPanel;                      // the bar along the bottom edge
    Ref<Object> Build_Btn;
    Ref<Object> MenuPanal;  // the buttons that the build button replaces
    Ref<PanelManager> panelManager;

    Ref<Object> EnergyPanel;  // offers a video when the energy has run out
    Ref<Text> EnergyAdText;
    Ref<Object> EnergyUipanel;
    Ref<Object> EnergyRefillText;
    Ref<Object> IconEnergy;  // on the play button
    Ref<Text> PlayTextNormal;
    Ref<Text> PlayTextEnergy;

    Ref<Button> MainMenuButtonForTutorial;  // the button that leads home
    Brakkan::CharacterData* newCharacter = nullptr;
    Brakkan::CharacterData* oldCharacter = nullptr;

    ExperienceUIController* GetExperienceUIController() const { return experienceUIController; }
    Brakkan::LevelProgressionPanel* GetLevelProgressionPanel() const { return levelProgressionPanel; }
    UIGamepadButton* SettingsGamepadButton() const { return settingsGamepadButton; }
    UIGamepadButton* PlayGamepadButton() const { return playGamepadButton; }

    static LevelSystem::GameSettings& LevelSettings();
    static LevelSystem::LevelsDatabase& GetLevelsDatabase();

    // The object that holds the cities, and the current world's city. Both are null until one is loaded.
    static Object* getCurrentCity() { return city; }
    static City* CityBehavior() { return cityBehavior; }
    static void SetCityBehavior(Ref<City> value) { cityBehavior = value; }
    // Loads the saved world's city, unless that is there already: in view with `isFirstTime`, else beside the view.
    static void LoadPedestal(bool isFirstTime);

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Shows the saved world's caption, strip and energy cost, after the move to the next city.
    void OnWorldChanged();
    void UpdateLevelText();
    // True until the first level has been won.
    static bool IsFirstTime();
    // Shows or hides everything about energy.
    void PlaybtnEnergy(bool istrue);
    // After a run, slides the progression track in.
    void OpenPanel();

    // Swaps the menu's buttons for the build button, or back.
    void ShowBuildButton();
    void ShowMenuButtons();
    // Ends the hint on the build button.
    void BuildBtnClick();

    void PlayButton(bool isNew);
    void PlayGame();
    void EnergyGave();

    void OnCreate() override;

private:
    static inline Ref<Object> city;
    static inline Ref<City> cityBehavior;
    static inline int cityWorldIndex = 0;

    void InitTabButtons();
    void SlideBottomPanelIn();
    Routine ShowPlayHint();

    std::vector<Ref<Brakkan::MenuPanelButton>> panelButtons;
    Ref<UIGamepadButton> settingsGamepadButton;
    Ref<UIGamepadButton> playGamepadButton;
    TweenHandle slideCase;
};

}  // namespace Corvane
