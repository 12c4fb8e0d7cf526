/*
 * Prepares the menu page, refreshes it each time it is shown, and takes the player from Play into
 * the game scene. World and level come from LevelSave, so OnWorldChanged has to run after the
 * saved world changes, or the caption, strip and energy cost stay behind. Play passes the energy
 * check, then ends a hint that is showing, and ends in PlayGame. The city lives in static members,
 * so LoadPedestal works without an instance.
 */
#include "menu/ui_main_menu.h"

#include "core/startup/initializer.h"
#include "economy/energy/energy_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/maths.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "menu/city/cities_manager.h"
#include "menu/city/city.h"
#include "menu/panels/button_animation_controller.h"
#include "menu/panels/menu_panel_button.h"
#include "menu/panels/panel_manager.h"
#include "menu/strip/level_progression_panel.h"
#include "menu/track/experience_ui_controller.h"
#include "platform/ads/monetization.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/characters/characters_controller.h"
#include "run/balance/balance_controller.h"
#include "run/experience/experience_controller.h"
#include "run/levels/level_controller.h"
#include "run/levels/level_save.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "tween/floating_texts/floating_text_controller.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/overlay/overlay.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

using namespace Brakkan;
using namespace LevelSystem;

namespace {

constexpr float kTabletExtraHeight = 60.0f;
constexpr Vector2 kBottomPanelStart{0.0f, -500.0f};

// All in seconds.
constexpr float kSlideTime = 0.3f;
constexpr float kPlayHintWait = 0.001f;
constexpr float kPlayHintDelay = 1.0f;
constexpr float kOpenPanelDelay = 0.002f;
constexpr float kCoverTime = 0.6f;
constexpr float kUncoverTime = 0.4f;

bool IsHintShowing() {
    return TutorialManager::i && TutorialManager::i->IsShow();
}

}  // namespace

GameSettings& UIMainMenu::LevelSettings() {
    return *GameSettings::GetSettings();
}

LevelsDatabase& UIMainMenu::GetLevelsDatabase() {
    return *LevelSettings().levelsDatabase;
}

void UIMainMenu::OnCreate() {
    if (!Instance) Instance = this;
}

void UIMainMenu::Init() {
    if (Monetization::IsActive()) floatingTextController->Init();
    settingsGamepadButton = settingsButton->GetComponent<UIGamepadButton>();
    playGamepadButton = tapToPlayButton->GetComponent<UIGamepadButton>();

    experienceUIController->Init();
    levelProgressionPanel->Init();
    levelProgressionPanel->LoadPanel();
    GetLevelsDatabase().Init();
    InitTabButtons();

    NotchSaveArea::RegisterRectTransform(safeAreaRectTransform);
    if (UIController::IsTablet()) {
        // The extra height is added to the size found here, so Init must run once per panel: a
        // height of 200 becomes 260, and a second call would make it 320.
        const Vector2 size = bottomPanelRectTransform->SizeDelta();
        bottomPanelRectTransform->SetSizeDelta({size.x, size.y + kTabletExtraHeight});
    }
    StartRoutine(ShowPlayHint());
}

void UIMainMenu::InitTabButtons() {
    // Cleared first, so that a repeated call does not list a tab twice.
    panelButtons.clear();
    for (const Transform* child : bottomPanelRectTransform->Children()) {
        auto* tab = child->GetComponent<MenuPanelButton>();
        if (!tab) continue;
        if (tab->IsActive()) {
            tab->Init();
            panelButtons.emplace_back(tab);
        } else {
            // An inactive tab is removed from the scene and stays out of panelButtons, so
            // PlayShowAnimation does not call it. Children without a MenuPanelButton are left
            // alone.
            Destroy(child->GetObject());
        }
    }
}

Routine UIMainMenu::ShowPlayHint() {
    co_await Seconds(kPlayHintWait);
    constexpr std::string_view kHint = TutorialManager::TUTORIAL_PLAY_BUTTON;
    // Looked up after the wait, so a manager that appears in the meantime still counts.
    if (!TutorialManager::i || TutorialManager::HasPlayed(kHint)) co_return;
    TutorialManager::i->SetStepReferences(kHint, &MenuPanal->GetTransform(), &tapToPlayButton->GetTransform());
    TutorialManager::i->TryShowTutorialStep(kHint, kPlayHintDelay);
}

void UIMainMenu::PlayShowAnimation() {
    for (const Ref<MenuPanelButton>& tab : panelButtons) tab->OnWindowOpened();
    levelProgressionPanel->Show();
    SlideBottomPanelIn();
    tapToPlayButton->SetActive(true);
    UpdateLevelText();
    ExperienceController::ApplyExperience();

    if (IsFirstTime()) {
        Build_Btn->SetActive(false);
    } else {
        Log::Info("Already launched before.");
        CallAfter(kOpenPanelDelay, {this, &UIMainMenu::OpenPanel});
    }

    const LevelSave& save = LevelSave::Get();
    Log::Info("levelSave.LevelIndex  {0}   levelSave.WorldIndex  {1}", save.LevelIndex, save.WorldIndex);
    LoadPedestal(true);
    // The same test as for the charge in PlayGame: world index 0 costs no energy and shows the
    // plain play text, index 1 and above shows the energy parts.
    PlaybtnEnergy(save.WorldIndex > 0);
}

void UIMainMenu::SlideBottomPanelIn() {
    // Reported when the slide ends, so the gamepad buttons of this page stay off while the panel
    // is still moving.
    const auto reportOpened = [this] {
        UIController::OnPageOpened(this);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::MainMenu);
    };
    bottomPanelRectTransform->SetAnchoredPosition(kBottomPanelStart);
    slideCase = DOAnchoredPosition(bottomPanelRectTransform, Vector2(0.0f), kSlideTime)
                    .SetEasing(Ease::Type::CubicOut)
                    .OnComplete({this, reportOpened});
}

void UIMainMenu::PlayHideAnimation() {
    // Left running, the slide would give the gamepad back to a page that has closed.
    KillActive(slideCase);
    tapToPlayButton->SetActive(false);
    UIController::OnPageClosed(this);
}

void UIMainMenu::LoadPedestal(bool isFirstTime) {
    const int worldIndex = LevelSave::Get().WorldIndex;
    // The index alone would not do: it starts at 0, so with a save in world 0 and no city loaded
    // yet it would already match, and nothing would be loaded.
    if (cityBehavior && cityWorldIndex == worldIndex) return;

    cityBehavior = CitiesManager::LoadCity(GetLevelsDatabase().GetWorld(worldIndex), isFirstTime);
    city = CitiesManager::Instance->GetObject();
    cityWorldIndex = worldIndex;
}

void UIMainMenu::OnWorldChanged() {
    // The saved level and the difficulty are brought up to date first, because UpdateLevelText
    // prints the power that BalanceController gives.
    LevelController::TurnToSavedLevel();
    BalanceController::UpdateDifficulty(false);
    UpdateLevelText();
    levelProgressionPanel->LoadPanel();
    PlaybtnEnergy(LevelSave::Get().WorldIndex > 0);
}

void UIMainMenu::UpdateLevelText() {
    const LevelSave& save = LevelSave::Get();
    // Both indexes count from 0 and are shown from 1: WorldIndex 1 with LevelIndex 4 reads as 2
    // and 5. The saturating sum keeps a huge level index from wrapping round.
    areaText->SetText(fmt::format(LevelController::AREA_TEXT, save.WorldIndex + 1, SaturatingAdd(save.LevelIndex, 1)));
    recomendedPowerText->SetText(std::to_string(BalanceController::PowerRequirement()));
}

bool UIMainMenu::IsFirstTime() {
    // The stored number reads the other way round from its key: 0 gives true, 1 gives false.
    return Preferences::GetInt("isFirstTime") == 0;
}

void UIMainMenu::PlaybtnEnergy(bool istrue) {
    IconEnergy->SetActive(istrue);
    PlayTextEnergy->SetActive(istrue);
    EnergyUipanel->SetActive(istrue);
    EnergyRefillText->SetActive(istrue);
    PlayTextNormal->SetActive(!istrue);
}

void UIMainMenu::OpenPanel() {
    // PlayGame clears this flag, so the track opens by itself only if something has set it again
    // since.
    if (!Initializer::isFromGame) return;
    panelManager->ShowPanelByIndex(PanelManager::kTrackPanel);
    // The bar shows the panel that opened by itself as chosen, as a tap on its tab would.
    if (ButtonAnimationController::instance) {
        ButtonAnimationController::instance->OnButtonClick(panelManager->panels[PanelManager::kTrackPanel].button);
    }
}

void UIMainMenu::ShowBuildButton() {
    Build_Btn->SetActive(true);
    MenuPanal->SetActive(false);
}

void UIMainMenu::ShowMenuButtons() {
    Build_Btn->SetActive(false);
    MenuPanal->SetActive(true);
}

void UIMainMenu::BuildBtnClick() {
    if (IsHintShowing()) TutorialManager::i->HideTutorial(TutorialManager::TUTORIAL_MAIN_BUILD_BUTTON);
}

void UIMainMenu::PlayButton(bool isNew) {
    // Chosen before the energy check, so the character stays selected even if the run does not
    // start.
    CharactersController::SelectCharacter(isNew ? newCharacter : oldCharacter);

    const EnergyManager& energy = *EnergyManager::Instance();
    if (energy.CurrentEnergy() <= 0) {
        EnergyAdText->SetText(std::to_string(energy.EnergyAdDelay));
        EnergyPanel->SetActive(true);
    } else if (IsHintShowing()) {
        // PlayGame is handed over as a callback here, so that the hint is taken down before the
        // run begins.
        TutorialManager::i->HideTutorial(TutorialManager::TUTORIAL_PLAY_BUTTON, {this, &UIMainMenu::PlayGame});
    } else {
        PlayGame();
    }
}

void UIMainMenu::PlayGame() {
    // The raycaster doubles as a lock. The first call turns it off below, so a second tap while
    // the screen is being covered returns here, and neither charges energy nor loads the scene
    // again.
    if (!graphicRaycaster->IsEnabled()) return;
    Initializer::isFromGame = false;
    graphicRaycaster->SetEnabled(false);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    if (LevelSave::Get().WorldIndex > 0) EnergyManager::Instance()->EnergyConsume();

    // The callback captures nothing, so it does not depend on this page still being there when it
    // runs.
    Overlay::Show(kCoverTime, [] {
        Scene::Load("Game");
        Overlay::Hide(kUncoverTime);
    });
}

void UIMainMenu::EnergyGave() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    EnergyManager::Instance()->OnRewardAd();
}

}  // namespace Corvane
